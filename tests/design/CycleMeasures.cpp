#include "CycleMeasures.h"

#include "FrameFiles.h"

#include "design/JpegDecoder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace test {
namespace {

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
Point minus(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}

// The principal direction of a cloud of points, as a unit vector.
Point principalDirection(const std::vector<Point>& points, Point mean) {
    double xx = 0, xy = 0, yy = 0;
    for (Point p : points) {
        const Point d = minus(p, mean);
        xx += d.x * d.x;
        xy += d.x * d.y;
        yy += d.y * d.y;
    }
    const double angle = 0.5 * std::atan2(2 * xy, xx - yy);
    return {std::cos(angle), std::sin(angle)};
}

Point meanOf(const std::vector<Point>& points) {
    Point sum;
    for (Point p : points)
        sum = {sum.x + p.x, sum.y + p.y};
    const double n = static_cast<double>(points.size());
    return {sum.x / n, sum.y / n};
}

// The piston's centre is no good measure of where it stands: the link covers
// its back half, and covers it differently on the two strokes. Its crown is
// never covered, so the piston is placed by the crown's edge: the farthest
// piston pixel along the axis on each line parallel to the axis, averaged over
// a band of lines through the piston's middle.
double crownPosition(const PaintMask& piston, Point origin, Point axis, double middle) {
    constexpr int halfBand = 20;
    const Point across{-axis.y, axis.x};
    std::array<double, 2 * halfBand + 1> farthest;
    farthest.fill(-INFINITY);
    for (int y = 0; y < piston.height(); ++y)
        for (int x = 0; x < piston.width(); ++x) {
            if (!piston.at(x, y))
                continue;
            const Point d = minus({double(x), double(y)}, origin);
            const long line = std::lround(dot(d, across) - middle);
            if (std::abs(line) <= halfBand) {
                double& far = farthest[static_cast<std::size_t>(line + halfBand)];
                far = std::max(far, dot(d, axis));
            }
        }
    return std::accumulate(farthest.begin(), farthest.end(), 0.0) /
           static_cast<double>(farthest.size());
}

// Direction of the link: the principal direction of its red, which its two
// eyes and the thin disc, all centred on the link's line, do not turn aside.
double tiltOf(const PaintMask& red, Point axis) {
    std::vector<Point> points;
    for (int y = 0; y < red.height(); ++y)
        for (int x = 0; x < red.width(); ++x)
            if (red.at(x, y))
                points.push_back({double(x), double(y)});
    Point along = principalDirection(points, meanOf(points));
    if (dot(along, axis) < 0)
        along = {-along.x, -along.y};
    // Rows grow downwards, so counter-clockwise as seen is towards -y.
    const Point across{axis.y, -axis.x};
    return std::atan2(dot(along, across), dot(along, axis));
}

} // namespace

int holderAtStep(int step) {
    return step == 0 ? 1 : 19 - step;
}

CycleMeasures measureCycle() {
    std::vector<design::Pixels> pictures;
    for (int step = 0; step < cycleSteps; ++step)
        pictures.push_back(design::decodeJpeg(readFrame(holderAtStep(step))));

    CycleMeasures m;
    PaintMask stillOrange(pictures[0], Paint::CrankOrange);
    for (const auto& picture : pictures)
        stillOrange.keepCommon(PaintMask(picture, Paint::CrankOrange));
    m.crankCentre = stillOrange.centroid();

    std::vector<PaintMask> pistons;
    std::vector<Point> pistonCentres;
    for (const auto& picture : pictures) {
        pistons.emplace_back(picture, Paint::PistonWhite);
        pistonCentres.push_back(pistons.back().centroid());
    }
    // The piston slides along the cylinder, so its centres, however the link
    // shifts them, lie along the axis.
    const Point mean = meanOf(pistonCentres);
    m.axis = principalDirection(pistonCentres, mean);
    if (dot(minus(mean, m.crankCentre), m.axis) < 0)
        m.axis = {-m.axis.x, -m.axis.y};
    const double middle = dot(minus(mean, m.crankCentre), Point{-m.axis.y, m.axis.x});

    for (int step = 0; step < cycleSteps; ++step) {
        m.crown[step] = crownPosition(pistons[step], m.crankCentre, m.axis, middle);
        m.linkTilt[step] = tiltOf(PaintMask(pictures[step], Paint::LinkRed), m.axis);
    }
    return m;
}

} // namespace test
