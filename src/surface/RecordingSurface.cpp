#include "surface/RecordingSurface.h"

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
    scale_args_[0] = x1;
    scale_args_[1] = y1;
    scale_args_[2] = x2;
    scale_args_[3] = y2;
    add(Op::Scale, x1, y1, x2, y2);
}

void RecordingSurface::Cls()
{
    if (forget_on_cls_)
        restart();
    add(Op::Cls);
}

void RecordingSurface::restart()
{
    calls_.clear();
    add(Op::Scale, scale_args_[0], scale_args_[1], scale_args_[2], scale_args_[3]);
    add(Op::DrawWidth, static_cast<float>(draw_width_));
    add(Op::DrawStyle, static_cast<float>(draw_style_));
    add(Op::FontSize, font_size_);
    add(Op::CurrentX, current_x_);
    add(Op::CurrentY, current_y_);
}

void replay(const std::vector<Call>& calls, Surface& target)
{
    for (const Call& c : calls) {
        switch (c.op) {
        case Op::Scale:
            target.Scale(c.x1, c.y1, c.x2, c.y2);
            break;
        case Op::Cls:
            target.Cls();
            break;
        case Op::Line:
            target.Line(c.x1, c.y1, c.x2, c.y2);
            break;
        case Op::LineColour:
            target.Line(c.x1, c.y1, c.x2, c.y2, c.colour);
            break;
        case Op::FilledBox:
            target.LineFilledBox(c.x1, c.y1, c.x2, c.y2, c.colour);
            break;
        case Op::PSet:
            target.PSet(c.x1, c.y1, c.colour);
            break;
        case Op::DrawWidth:
            target.DrawWidth(static_cast<int>(c.x1));
            break;
        case Op::DrawStyle:
            target.DrawStyle(static_cast<int>(c.x1));
            break;
        case Op::CurrentX:
            target.CurrentX(c.x1);
            break;
        case Op::CurrentY:
            target.CurrentY(c.x1);
            break;
        case Op::FontSize:
            target.FontSize(c.x1);
            break;
        case Op::Print:
            target.Print(c.text);
            break;
        }
    }
}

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
