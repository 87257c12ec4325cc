// The drawing operations the simulation asks of its drawing area, in user
// coordinates. Kept free of any toolkit type so that the simulation can draw
// to a picture, a file or a recorder alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace surface {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Colour, Colour) = default;
};

constexpr Colour RGB(int r, int g, int b)
{
    return Colour{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

inline constexpr Colour kForeground = RGB(0, 0, 0);
inline constexpr Colour kBackground = RGB(255, 255, 255);

// How lines are drawn; the dashed and dotted styles are used at pen width 1.
enum LineStyle : int { kSolid = 0, kDashed = 1, kDotted = 2 };

class Surface {
public:
    virtual ~Surface() = default;

    // (x1, y1) becomes the top-left corner, (x2, y2) the bottom-right one.
    virtual void Scale(float x1, float y1, float x2, float y2) = 0;
    virtual float ScaleLeft() const = 0;
    virtual float ScaleTop() const = 0;
    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;

    virtual void Cls() = 0;
    // A segment in the foreground colour.
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    virtual void Line(float x1, float y1, float x2, float y2, Colour c) = 0;
    // Segments in one colour, four numbers each (x1, y1, x2, y2): the same as
    // a Line call for each in turn, which a surface may draw in one go (a
    // noisy record is hundreds of thousands of them).
    virtual void Lines(const float* ends, std::size_t segments, Colour c)
    {
        for (std::size_t i = 0; i < segments; ++i, ends += 4)
            Line(ends[0], ends[1], ends[2], ends[3], c);
    }
    virtual void LineFilledBox(float x1, float y1, float x2, float y2, Colour c) = 0;
    // A dot DrawWidth pixels across, centred on (x, y).
    virtual void PSet(float x, float y, Colour c) = 0;

    virtual void DrawWidth(int pixels) = 0;
    virtual void DrawStyle(LineStyle style) = 0;
    // The style in force, so that whoever draws in another style can put it back.
    virtual LineStyle draw_style() const = 0;
    virtual void CurrentX(float x) = 0;
    virtual void CurrentY(float y) = 0;
    virtual void FontSize(float points) = 0;
    // Text (UTF-8) with its top-left corner at (CurrentX, CurrentY).
    virtual void Print(const std::string& text) = 0;
};

// Keeps the settings every surface shares, so that implementations only draw.
class SurfaceBase : public Surface {
public:
    void Scale(float x1, float y1, float x2, float y2) override
    {
        left_ = x1;
        top_ = y1;
        width_ = x2 - x1;
        height_ = y2 - y1;
    }
    float ScaleLeft() const override { return left_; }
    float ScaleTop() const override { return top_; }
    float ScaleWidth() const override { return width_; }
    float ScaleHeight() const override { return height_; }
    void DrawWidth(int pixels) override { draw_width_ = pixels; }
    void DrawStyle(LineStyle style) override { draw_style_ = style; }
    void CurrentX(float x) override { current_x_ = x; }
    void CurrentY(float y) override { current_y_ = y; }
    void FontSize(float points) override { font_size_ = points; }

    int draw_width() const { return draw_width_; }
    LineStyle draw_style() const override { return draw_style_; }
    float current_x() const { return current_x_; }
    float current_y() const { return current_y_; }
    float font_size() const { return font_size_; }

    static constexpr float kInitialFontSize = 8.25f;

protected:
    // A fresh surface shows the default unit square of pixels until scaled.
    float left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    int draw_width_ = 1;
    LineStyle draw_style_ = kSolid;
    float current_x_ = 0, current_y_ = 0;
    float font_size_ = kInitialFontSize;
};

} // namespace surface
