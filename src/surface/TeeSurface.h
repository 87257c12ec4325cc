// Makes every drawing call on two surfaces at once, the first one answering
// for the settings: a picture that is painted and kept in one go.
#pragma once

#include "surface/Surface.h"

namespace surface {

// Each call goes to the first surface and then to the second. Every getter reads only the first,
// so the second surface's own settings are never asked for.
class TeeSurface : public Surface {
public:
    TeeSurface(Surface& first, Surface& second) : a_(first), b_(second) {}

    void Scale(float x1, float y1, float x2, float y2) override
    {
        a_.Scale(x1, y1, x2, y2);
        b_.Scale(x1, y1, x2, y2);
    }
    float ScaleLeft() const override { return a_.ScaleLeft(); }
    float ScaleTop() const override { return a_.ScaleTop(); }
    float ScaleWidth() const override { return a_.ScaleWidth(); }
    float ScaleHeight() const override { return a_.ScaleHeight(); }

    void Cls() override
    {
        a_.Cls();
        b_.Cls();
    }
    void Line(float x1, float y1, float x2, float y2) override
    {
        a_.Line(x1, y1, x2, y2);
        b_.Line(x1, y1, x2, y2);
        // drawn runs once, after both surfaces have drawn.
        drawn();
    }
    void Line(float x1, float y1, float x2, float y2, Colour c) override
    {
        a_.Line(x1, y1, x2, y2, c);
        b_.Line(x1, y1, x2, y2, c);
        drawn();
    }
    // Each surface gets the whole batch, so either may draw it in one go. The base loop would
    // instead make single Line calls and run drawn once per segment.
    void Lines(const float* ends, std::size_t segments, Colour c) override
    {
        a_.Lines(ends, segments, c);
        b_.Lines(ends, segments, c);
        drawn();
    }
    void LineFilledBox(float x1, float y1, float x2, float y2, Colour c) override
    {
        a_.LineFilledBox(x1, y1, x2, y2, c);
        b_.LineFilledBox(x1, y1, x2, y2, c);
        drawn();
    }
    void PSet(float x, float y, Colour c) override
    {
        a_.PSet(x, y, c);
        b_.PSet(x, y, c);
        drawn();
    }
    void Print(const std::string& text) override
    {
        a_.Print(text);
        b_.Print(text);
        drawn();
    }

    // Settings calls put nothing on the surfaces, so no drawn follows them.
    void DrawWidth(int pixels) override
    {
        a_.DrawWidth(pixels);
        b_.DrawWidth(pixels);
    }
    void DrawStyle(LineStyle style) override
    {
        a_.DrawStyle(style);
        b_.DrawStyle(style);
    }
    LineStyle draw_style() const override { return a_.draw_style(); }
    void CurrentX(float x) override
    {
        a_.CurrentX(x);
        b_.CurrentX(x);
    }
    void CurrentY(float y) override
    {
        a_.CurrentY(y);
        b_.CurrentY(y);
    }
    void FontSize(float points) override
    {
        a_.FontSize(points);
        b_.FontSize(points);
    }

protected:
    // After every call that puts something on the surfaces.
    virtual void drawn() {}

private:
    // Held by reference: both surfaces must outlive the tee.
    Surface& a_;
    Surface& b_;
};

} // namespace surface
