#pragma once
// The rate graph: a queue of samples, newest first, and the windowless control
// that draws its newest samples as a filled polygon.
#include <deque>
#include <memory>
#include <vector>

#include "ui/controls/Controls.h"
#include "ui/drawing/Graphics.h"

// One sample.
class TStrobe {
public:
    int Value = 0;
};

using TPointArray = std::vector<TPoint>;

// At most 4096 samples, newest at index 0. Maximum and Average describe the
// window, the VisibleCount newest samples; BuildPolygon turns the window into
// pixels. Horizontal, Inverted, Extent and Origin are plain fields: writing
// them computes nothing.
class TJxStrobeQueue {
public:
    static constexpr int MaxStrobes = 4096;

    // The samples; a deque, so that a sample goes in at the front and the
    // oldest out at the back in constant time.
    std::deque<TStrobe> Strobes;
    int VisibleCount = 10;
    // Added to the value coordinate (X) and the time coordinate (Y).
    TPoint Origin;
    // Time along the screen's X axis, values along Y.
    bool Horizontal = false;
    // Values grow from Origin.X towards 0 (negated) rather than away from it (less one).
    bool Inverted = false;
    // The value axis in pixels; 0 never scales.
    int Extent = 0;
    int Maximum = 0;
    // Mean of the window's positive values; kept when the window has none.
    int Average = 0;

    int AddStrobe(int Value);
    // Recomputes only when the count changes.
    void SetVisibleCount(int Count);
    void Recompute();
    // Index outside 0..Strobes.size()-1 throws std::out_of_range.
    TStrobe& GetStrobe(int Index);
    TPoint GetRawPoint(int Index);
    // The base point under the newest sample, the window's samples newest
    // first, and a base point two steps past the oldest; empty when there is
    // no sample, and also when the window or the extent is negative.
    void BuildPolygon(TPointArray& Points);
    // Raw (value, time index) to pixel, with the scale of the running BuildPolygon.
    TPoint MapPoint(TPoint Raw);

private:
    double FScale = 1.0;
};

// A windowless control showing its queue's window as a filled graph, newest
// value in the left column. It draws at once when given a value or resized,
// and when its parent repaints; colours written show at the next drawing.
// It needs a parent before it is resized or given a value.
class TJxRateplot : public TGraphicControl {
public:
    explicit TJxRateplot(TComponent* AOwner);
    ~TJxRateplot() override;

    std::unique_ptr<TJxStrobeQueue> Queue;
    TColor GraphColor = 16711680;
    TColor BackColor = 16777215;

    int AddValue(int Value);
    // Composes background and polygon off screen and copies them in one go.
    void Draw();
    // Fits the queue's window and axes to the control's size.
    void UpdateGeometry();

protected:
    void Paint() override;
    // Refits and redraws; the inherited notification (OnResize) is not raised.
    void Resize() override;
};
