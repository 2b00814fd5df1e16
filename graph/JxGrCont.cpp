/*
 * Keeps a bounded history of samples and draws the newest of them as a filled graph. A value
 * enters through TJxRateplot::AddValue and goes to the front of the queue, which works out its
 * maximum and average anew; Draw then has the queue turn its window into a polygon and paints
 * that. The control's size decides how many samples are in the window and where the axes lie, so
 * UpdateGeometry must run after a change of size and before the next drawing. BuildPolygon sets
 * the scale that MapPoint reads, so the two belong together.
 */
#include "graph/JxGrCont.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// Nearest integer, an exact half to the even one (the default rounding mode).
int RoundHalfEven(double X) {
    // 2.5 gives 2 and 3.5 gives 4. The limits are tested before the cast, because casting a double
    // outside the range of int is undefined.
    double r = std::nearbyint(X);
    if (r >= 2147483647.0)
        return 2147483647;
    if (r <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int>(r);
}

// Coordinates wrap at 32 bits; by way of unsigned, since signed overflow is undefined.
int Wrap(std::int64_t X) {
    // 2147483648 becomes -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(X)));
}

}  // namespace

// TJxStrobeQueue

int TJxStrobeQueue::AddStrobe(int Value) {
    // Makes room before the new sample goes in: with 4096 held, the one at index 4095 goes, and
    // the size never passes the limit.
    if (static_cast<int>(Strobes.size()) > MaxStrobes - 1)
        Strobes.erase(Strobes.begin() + (MaxStrobes - 1));
    Strobes.push_front(TStrobe{Value});
    Recompute();
    return Value;
}

void TJxStrobeQueue::SetVisibleCount(int Count) {
    if (Count == VisibleCount)
        return;
    VisibleCount = Count;
    Recompute();
}

void TJxStrobeQueue::Recompute() {
    int n = std::min(static_cast<int>(Strobes.size()), VisibleCount);
    // Stays at this value when the window is empty; being negative, it never makes BuildPolygon
    // scale.
    Maximum = -2147483647;
    double sum = 0;  // exact: at most 4096 values below 2^31
    int count = 0;
    for (int i = 0; i < n; ++i) {
        int v = Strobes[i].Value;
        if (v > Maximum)
            Maximum = v;
        // Zero and negative samples count for the maximum but not for the average: 4, 0 and 5 give
        // 9 / 2 = 4.5, rounded to 4.
        if (v > 0) {
            sum += v;
            ++count;
        }
    }
    if (count > 0)
        Average = RoundHalfEven(sum / count);
}

TStrobe& TJxStrobeQueue::GetStrobe(int Index) {
    if (Index < 0 || Index >= static_cast<int>(Strobes.size()))
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    return Strobes[Index];
}

TPoint TJxStrobeQueue::GetRawPoint(int Index) {
    return TPoint{GetStrobe(Index).Value, Index};
}

void TJxStrobeQueue::BuildPolygon(TPointArray& Points) {
    Points.clear();
    if (Strobes.empty())
        return;
    // Docking can leave a window or axis of negative length: nothing to draw.
    if (VisibleCount < 0 || Extent < 0)
        return;
    int n = std::min(static_cast<int>(Strobes.size()), VisibleCount);
    FScale = 1.0;
    // Only ever shrinks: an extent of 100 and a maximum of 400 give 0.25, while a maximum of 80 is
    // drawn as it is. Extent is not negative here, so the maximum divided by is above 0.
    if (Extent != 0 && Extent < Maximum)
        FScale = static_cast<double>(Extent) / Maximum;
    // The samples and two base points that close the shape: three samples make five points, with
    // the last base point at time 4.
    Points.resize(n + 2);
    Points[0] = MapPoint(TPoint{0, 0});
    for (int i = 0; i < n; ++i)
        Points[i + 1] = MapPoint(GetRawPoint(i));
    Points[n + 1] = MapPoint(TPoint{0, n + 1});
}

TPoint TJxStrobeQueue::MapPoint(TPoint Raw) {
    // With a scale of 0.25, a value of 200 gives 50. Inverted with an origin of 100, it lands at
    // 100 - 50 = 50; otherwise one less is added, 49, to the origin.
    std::int64_t s = RoundHalfEven(Raw.X * FScale);
    s = Inverted ? -s : s - 1;
    // Origin keeps its meaning, X for values and Y for time, and only the result is swapped: time
    // becomes the screen's X.
    if (Horizontal)
        return TPoint{Wrap(std::int64_t(Origin.Y) + Raw.Y), Wrap(std::int64_t(Origin.X) + Wrap(s))};
    return TPoint{Wrap(std::int64_t(Origin.X) + Wrap(s)), Wrap(std::int64_t(Origin.Y) + Raw.Y)};
}

// TJxRateplot

TJxRateplot::TJxRateplot(TComponent* AOwner) : TGraphicControl(AOwner) {
    GraphColor = 16711680;
    BackColor = 16777215;
    Queue = std::make_unique<TJxStrobeQueue>();
    Queue->Horizontal = true;
    Queue->Inverted = true;
    // Must come after the queue is made and its direction set, since it returns without a queue
    // and reads both flags.
    UpdateGeometry();
}

TJxRateplot::~TJxRateplot() {
    Queue.reset();
}

int TJxRateplot::AddValue(int Value) {
    int result = Queue->AddStrobe(Value);
    Draw();
    return result;
}

void TJxRateplot::Draw() {
    // No pixels, nothing to compose. A missing parent is an error at any size.
    if (!Queue || (Parent() && ClientRect().IsEmpty()))
        return;
    TPointArray points;
    Queue->BuildPolygon(points);
    // Background and graph come together in the bitmap, so the screen never shows the one without
    // the other.
    TBitmap bitmap;
    bitmap.SetWidth(Width());
    bitmap.SetHeight(Height());
    TCanvas& c = bitmap.Canvas();
    c.Brush.Color = BackColor;
    c.FillRect(c.ClipRect());
    c.Brush.Color = GraphColor;
    c.Pen.Color = GraphColor;
    c.Polygon(points);
    TRect r = c.ClipRect();
    Canvas().CopyRect(r, c, r);
}

void TJxRateplot::Paint() {
    TGraphicControl::Paint();
    Draw();
}

void TJxRateplot::Resize() {
    // First, so that Draw already uses the window and scale of the new size.
    UpdateGeometry();
    Draw();
}

void TJxRateplot::UpdateGeometry() {
    if (!Queue)
        return;
    if (Queue->Horizontal) {
        // One sample per pixel along the time axis: a control 300 wide shows the 300 newest. When
        // inverted, the value 0 lies on the far edge, at Height(), and larger values rise from
        // there.
        Queue->SetVisibleCount(Width());
        Queue->Extent = Height();
        Queue->Origin = TPoint{Queue->Inverted ? Height() : 0, 0};
    } else {
        Queue->SetVisibleCount(Height());
        Queue->Extent = Width();
        Queue->Origin = TPoint{Queue->Inverted ? Width() : 0, 0};
    }
}
