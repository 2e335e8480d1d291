// The overall cut-away view of the mechanism, in colours of its own, that the
// set carries beside the turning engine. Render 800 x 600, anti-aliased.
#version 3.7;
global_settings { assumed_gamma 1.0 }

#include "look.inc"

#declare Shell_Green = color srgb <0.62, 0.72, 0.60>;
#declare Sleeve_Green = color srgb <0.72, 0.86, 0.22>;
#declare Part_Orange = color srgb <1.00, 0.60, 0.15>;
#declare Part_Red = color srgb <0.85, 0.14, 0.12>;
#declare Cap_Blue = color srgb <0.28, 0.46, 0.88>;

#declare Shell_Radius = 2.0;
#declare Shell_Wall = 0.28;
#declare Shell_Start = -4.2;
#declare Shell_End = 3.6;

#declare Cut_Away = box { <-20, 0.15, -20>, <20, 20, 20> }

// The housing: a plain tube, cut open along its length.
#declare Shell = difference {
    cylinder { <Shell_Start, 0, 0>, <Shell_End, 0, 0>, Shell_Radius }
    cylinder { <Shell_Start - 1, 0, 0>, <Shell_End + 1, 0, 0>, Shell_Radius - Shell_Wall }
    Cut_Away
    Paint(Shell_Green)
}

// A sleeve fitted inside the housing's lower-left end.
#declare Sleeve = difference {
    cylinder { <Shell_Start + 0.05, 0, 0>, <Shell_Start + 2.2, 0, 0>, Shell_Radius - Shell_Wall }
    cylinder { <Shell_Start - 1, 0, 0>, <Shell_Start + 3, 0, 0>, Shell_Radius - Shell_Wall - 0.42 }
    Cut_Away
    Paint(Sleeve_Green)
}

// The crank: a disc with its shaft standing up out of it.
#declare Crank = union {
    cylinder { <0, -0.35, 0>, <0, 0.05, 0>, 0.78 }
    cylinder { <0, 0.05, 0>, <0, 1.9, 0>, 0.3 }
    Paint(Part_Orange)
}

// The link whose eye rides round the crank disc, with a small pin at its far end.
#declare Link = union {
    difference {
        union {
            cylinder { <0, -0.3, 0>, <0, 0.0, 0>, 1.08 }
            box { <0.6, -0.3, -0.32>, <1.9, 0.0, 0.32> }
            cylinder { <1.9, -0.3, 0>, <1.9, 0.0, 0>, 0.42 }
        }
        cylinder { <0, -1, 0>, <0, 1, 0>, 0.8 }
        cylinder { <1.9, -1, 0>, <1.9, 1, 0>, 0.16 }
    }
    // A curved blade sweeping from the link's far end into the cap.
    intersection {
        difference {
            cylinder { <2.2, -0.75, 4.5>, <2.2, 0.1, 4.5>, 4.56 }
            cylinder { <2.2, -1, 4.5>, <2.2, 1, 4.5>, 4.44 }
        }
        box { <2.15, -1, -1>, <4.45, 1, 1.2> }
    }
    Paint(Part_Red)
}

#declare Link_Pin = cylinder { <1.9, -0.45, 0>, <1.9, 0.22, 0>, 0.16 Paint(Part_Orange) }

// A domed cap closing the housing's upper-right end.
#declare Cap = difference {
    union {
        sphere { 0, Shell_Radius + 0.06 scale <0.75, 1, 1> translate Shell_End * x }
        cylinder { <Shell_End - 0.3, 0, 0>, <Shell_End + 0.05, 0, 0>, Shell_Radius + 0.06 }
    }
    sphere { 0, Shell_Radius - 0.22 scale <0.7, 1, 1> translate Shell_End * x }
    box { <-20, -20, -20>, <Shell_End - 0.3, 20, 20> }
    Cut_Away
    Paint(Cap_Blue)
}

camera {
    location <-4.5, 10.5, -13.5>
    look_at <-0.67, -0.95, -0.2>
    right x * 4 / 3
    angle 36
}

union {
    object { Shell }
    object { Sleeve }
    object { Crank }
    object { Link translate -0.05 * y }
    object { Link_Pin }
    object { Cap }
    rotate -35 * y
}
