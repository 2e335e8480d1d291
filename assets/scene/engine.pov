// One picture of the turning engine. Render with Declare=Crank_Angle=<degrees>,
// the crank's angle past the top position, 800 x 600, anti-aliased.
#version 3.7;
global_settings { assumed_gamma 1.0 }

#ifndef (Crank_Angle)
    #declare Crank_Angle = 0;
#end

#include "look.inc"
#include "engine_parts.inc"

// The engine lies with its crank at the lower left and its head at the upper
// right; the camera looks down on the cut from the front. It is orthographic,
// as in an engineering drawing, so equal travels of the piston look equal
// wherever along the cylinder they happen.
#declare Lie = 40;
#declare Elevation = 45;
#declare Aim = <2.1, -0.9, 1.65>;

camera {
    orthographic
    location Aim + 40 * <0, sin(radians(Elevation)), -cos(radians(Elevation))>
    look_at Aim
    right x * 12.0
    up y * 9.0
}

union {
    object { Housing }
    Crank(Crank_Angle)
    Link(Crank_Angle)
    Piston(Piston_Pin_X(Crank_Angle))
    rotate -Lie * y
}
