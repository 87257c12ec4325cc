#include "RecordingSurface.h"

namespace surface {

void RecordingSurface::add(Op op, float x1, float y1, float x2, float y2, Colour c, std::string text)
{
    if (!keep_)
        return;
    calls_.push_back(Call{op, x1, y1, x2, y2, c, std::move(text), draw_width_, draw_style_, font_size_});
}

void RecordingSurface::Scale(float x1, float y1, float x2, float y2)
{
    SurfaceBase::Scale(x1, y1, x2, y2);
    add(Op::Scale, x1, y1, x2, y2);
}

void RecordingSurface::Cls() { add(Op::Cls); }

void RecordingSurface::Line(float x1, float y1, float x2, float y2)
{
    add(Op::Line, x1, y1, x2, y2, kForeground);
}

void RecordingSurface::Line(float x1, float y1, float x2, float y2, Colour c)
{
    add(Op::LineColour, x1, y1, x2, y2, c);
}

void RecordingSurface::LineFilledBox(float x1, float y1, float x2, float y2, Colour c)
{
    add(Op::FilledBox, x1, y1, x2, y2, c);
}

void RecordingSurface::PSet(float x, float y, Colour c) { add(Op::PSet, x, y, x, y, c); }

void RecordingSurface::DrawWidth(int pixels)
{
    SurfaceBase::DrawWidth(pixels);
    add(Op::DrawWidth, static_cast<float>(pixels));
}

void RecordingSurface::DrawStyle(int style)
{
    SurfaceBase::DrawStyle(style);
    add(Op::DrawStyle, static_cast<float>(style));
}

void RecordingSurface::CurrentX(float x)
{
    SurfaceBase::CurrentX(x);
    add(Op::CurrentX, x);
}

void RecordingSurface::CurrentY(float y)
{
    SurfaceBase::CurrentY(y);
    add(Op::CurrentY, y);
}

void RecordingSurface::FontSize(float points)
{
    SurfaceBase::FontSize(points);
    add(Op::FontSize, points);
}

void RecordingSurface::Print(const std::string& text)
{
    add(Op::Print, current_x_, current_y_, current_x_, current_y_, kForeground, text);
}

} // namespace surface
