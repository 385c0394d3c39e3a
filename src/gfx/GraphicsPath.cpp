// SPDX-License-Identifier: GPL-3.0-or-later
// A path's figures and points, the same on every platform; what it covers (the bounds GetBounds
// asks for, the point-inside test) is in cairo/GraphicsPathArea.cpp or
// gdiplus/GraphicsPathArea.cpp.

#include "gfx/GraphicsPath.h"

#include <algorithm>

#include "gfx/Matrix.h"

namespace Gdiplus {

// points and types are cleared together because they stay parallel, one type per point. Changed()
// lets the mask cached by IsVisible be rebuilt.
Status GraphicsPath::Reset() {
    points.clear();
    types.clear();
    figureOpen = false;
    Changed();
    return Ok;
}

Status GraphicsPath::SetFillMode(FillMode mode) {
    // Any mode other than alternate or winding records InvalidParameter and keeps the old mode.
    if (mode != FillModeAlternate && mode != FillModeWinding)
        return Record(InvalidParameter);
    fillMode = mode;
    Changed();
    return Ok;
}

Status GraphicsPath::StartFigure() {
    // Nothing is stored here. The next segment's first point simply becomes a TypeStart, and no
    // point changes, so there is no Changed() call.
    figureOpen = false;
    return Ok;
}

Status GraphicsPath::CloseFigure() {
    // The close flag goes on the figure's last point. On a figure that is already closed, or on an
    // empty path, only figureOpen is cleared.
    if (figureOpen && !types.empty())
        types.back() |= TypeCloseSubpath;
    figureOpen = false;
    Changed();
    return Ok;
}

Status GraphicsPath::CloseAllFigures() {
    // A figure ends just before each TypeStart or at the last point; the low three bits are masked
    // so an existing close flag is ignored. For example, types {0,1,1,0,3,3,3} flag indices 2 and
    // 6. An empty path runs no iteration.
    for (size_t i = 1; i <= types.size(); ++i)
        if (i == types.size() || (types[i] & 0x07) == TypeStart)
            types[i - 1] |= TypeCloseSubpath;
    figureOpen = false;
    Changed();
    return Ok;
}

void GraphicsPath::BeginSegment(const PointF& first) {
    // A new figure starts when none is open. Otherwise the segment joins the figure with a line
    // only if its first point differs from the last one. For example, AddLine(0,0,10,0) followed
    // by AddLine(10,0,10,10) stores three points typed {0,1,1}.
    if (!figureOpen || points.empty()) {
        points.push_back(first);
        types.push_back(TypeStart);
        figureOpen = true;
    } else if (!(points.back() == first)) {
        points.push_back(first);
        types.push_back(TypeLine);
    }
    Changed();
}

Status GraphicsPath::AddLine(int x1, int y1, int x2, int y2) {
    return AddLine(PointF(float(x1), float(y1)), PointF(float(x2), float(y2)));
}

Status GraphicsPath::AddLine(float x1, float y1, float x2, float y2) { return AddLine(PointF(x1, y1), PointF(x2, y2)); }

Status GraphicsPath::AddLine(const Point& a, const Point& b) { return AddLine(PointF(a), PointF(b)); }

Status GraphicsPath::AddLine(const PointF& a, const PointF& b) {
    const PointF both[2] = {a, b};
    return AddLines(both, 2);
}

Status GraphicsPath::AddLines(const Point* in, int count) {
    // The count is checked before the vector is built, so a negative count never reaches the copy.
    // The float overload then does the work.
    if (!in || count < 1)
        return Record(InvalidParameter);
    std::vector<PointF> converted(in, in + count);
    return AddLines(converted.data(), count);
}

Status GraphicsPath::AddLines(const PointF* in, int count) {
    if (!in || count < 1)
        return Record(InvalidParameter);
    // With count 1 only BeginSegment runs: it either starts a figure or adds one connecting line.
    BeginSegment(in[0]);
    for (int i = 1; i < count; ++i) {
        points.push_back(in[i]);
        types.push_back(TypeLine);
    }
    return Ok;
}

Status GraphicsPath::AddBezier(const Point& p1, const Point& c1, const Point& c2, const Point& p2) {
    const Point four[4] = {p1, c1, c2, p2};
    return AddBeziers(four, 4);
}

Status GraphicsPath::AddBezier(const PointF& p1, const PointF& c1, const PointF& c2, const PointF& p2) {
    const PointF four[4] = {p1, c1, c2, p2};
    return AddBeziers(four, 4);
}

Status GraphicsPath::AddBeziers(const Point* in, int count) {
    // count must be 3n + 1: 4, 7 and 10 pass, while 5 fails because (5 - 1) % 3 is 1.
    if (!in || count < 4 || (count - 1) % 3 != 0)
        return Record(InvalidParameter);
    std::vector<PointF> converted(in, in + count);
    return AddBeziers(converted.data(), count);
}

Status GraphicsPath::AddBeziers(const PointF* in, int count) {
    if (!in || count < 4 || (count - 1) % 3 != 0)
        return Record(InvalidParameter);
    BeginSegment(in[0]);
    // Every point after the first is typed TypeBezier, control points and end points alike.
    for (int i = 1; i < count; ++i) {
        points.push_back(in[i]);
        types.push_back(TypeBezier);
    }
    return Ok;
}

Status GraphicsPath::AddRectangle(const Rect& rect) { return AddRectangle(RectF(rect)); }

Status GraphicsPath::AddRectangle(const RectF& rect) {
    // StartFigure first keeps the rectangle from joining an open figure. For example, rect
    // (1,2,3,4) gives corners (1,2), (4,2), (4,6) and (1,6), and CloseFigure flags the last one.
    StartFigure();
    const PointF corners[4] = {
        {rect.X, rect.Y}, {rect.GetRight(), rect.Y}, {rect.GetRight(), rect.GetBottom()}, {rect.X, rect.GetBottom()}};
    AddLines(corners, 4);
    return CloseFigure();
}

Status GraphicsPath::Transform(const Matrix* matrix) {
    if (!matrix)
        return Record(InvalidParameter);
    // Points are transformed in place and the types stay as they are.
    if (!points.empty())
        matrix->TransformPoints(points.data(), static_cast<int>(points.size()));
    Changed();
    return Ok;
}

Status GraphicsPath::GetBounds(Rect* bounds, const Matrix* matrix, const Pen*) const {
    if (!bounds)
        return Record(InvalidParameter);
    *bounds = BoundsInPixels(matrix);
    return Ok;
}

Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* matrix, const Pen*) const {
    if (!bounds)
        return Record(InvalidParameter);
    *bounds = BoundsInWorld(matrix);
    return Ok;
}

Status GraphicsPath::GetPathPoints(PointF* out, int count) const {
    // A null buffer also reports InsufficientBuffer. A larger count is allowed, and only
    // GetPointCount entries are written.
    if (!out || count < GetPointCount())
        return Record(InsufficientBuffer);
    std::copy(points.begin(), points.end(), out);
    return Ok;
}

Status GraphicsPath::GetLastStatus() {
    // The same read-once status as Record below keeps.
    const Status status = lastStatus;
    lastStatus = Ok;
    return status;
}

Status GraphicsPath::Record(Status status) const {
    if (status != Ok)
        lastStatus = status;
    return status;
}

}   // namespace Gdiplus
