/*
 * Records the drawing calls made on a Surface in a CallList so that replay can issue them again on
 * another Surface. Each call carries the draw width, style and font size in force, so replay
 * restores these even when setting calls were left out. Calls live in fixed-size chunks. A Print's
 * text goes to a separate vector, and the call's x2 slot holds its index as raw bits. With
 * forget_on_cls_ set, Cls drops the list and starts it again from the current view and settings.
 */
#include "surface/RecordingSurface.h"

#include <bit>

namespace surface {

// A Print holds its text index in x2, so the returned call takes its text from texts_ and gets its
// second point set back to the print position.
Call CallList::operator[](std::size_t i) const
{
    const Stored& s = stored(i);
    Call c{s.op, s.x1, s.y1, s.x2, s.y2, s.colour, {}, s.draw_width, s.draw_style, s.font_size};
    if (s.op == Op::Print) {
        c.text = text(s);
        c.x2 = s.x1;
        c.y2 = s.y1;
    }
    return c;
}

const std::string& CallList::text(const Stored& s) const { return texts_[std::bit_cast<std::uint32_t>(s.x2)]; }

void CallList::push_back(const Call& c)
{
    // A new chunk is allocated only when the call falls just past the last chunk, so chunks kept
    // by clear are reused. Slots are left uninitialised, but every slot below size_ has been
    // written.
    const std::size_t chunk = size_ / kChunkCalls;
    if (chunk == chunks_.size())
        chunks_.push_back(std::make_unique_for_overwrite<Stored[]>(kChunkCalls));
    Stored& s = chunks_[chunk][size_ % kChunkCalls];
    s = Stored{c.x1, c.y1, c.x2, c.y2, c.font_size, c.draw_width, c.draw_style, c.op, c.colour};
    if (c.op == Op::Print) {
        // The index goes in as raw bits, because a plain conversion to float would round indices
        // above 2^24.
        s.x2 = std::bit_cast<float>(static_cast<std::uint32_t>(texts_.size()));
        texts_.push_back(c.text);
    }
    ++size_;
}

void CallList::renumber_texts(std::size_t first)
{
    // Texts of prints before first keep their places; those after it move
    // down over the texts of the prints that were dropped.
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < first; ++i)
        if (at(i).op == Op::Print)
            next = std::bit_cast<std::uint32_t>(at(i).x2) + 1;
    // For example, if prints before first use texts 0 and 1 and the later prints point at 4 and 5,
    // those texts move to 2 and 3 and texts_ shrinks to 4.
    for (std::size_t i = first; i < size_; ++i) {
        Stored& s = at(i);
        if (s.op != Op::Print)
            continue;
        const std::uint32_t from = std::bit_cast<std::uint32_t>(s.x2);
        if (from != next)
            texts_[next] = std::move(texts_[from]);
        s.x2 = std::bit_cast<float>(next);
        ++next;
    }
    texts_.resize(next);
}

void CallList::clear()
{
    // A run and a few rays fit in the chunks kept; a huge picture gives its
    // memory back.
    constexpr std::size_t kKeptChunks = 16;
    if (chunks_.size() > kKeptChunks)
        chunks_.resize(kKeptChunks);
    // Texts are freed entirely, together with their capacity.
    texts_.clear();
    texts_.shrink_to_fit();
    size_ = 0;
}

std::size_t CallList::memory() const
{
    std::size_t bytes = chunks_.size() * kChunkCalls * sizeof(Stored);
    for (const std::string& t : texts_)
        bytes += sizeof(std::string) + (t.capacity() > 15 ? t.capacity() : 0);
    return bytes;
}

void RecordingSurface::add(Op op, float x1, float y1, float x2, float y2, Colour c, std::string text)
{
    // With keep_ off nothing is recorded, while the setters still update the base state.
    if (!keep_)
        return;
    calls_.push_back(Call{op, x1, y1, x2, y2, c, std::move(text), draw_width_, draw_style_, font_size_});
}

void RecordingSurface::setting(Op op, float value)
{
    // drawing_only_ leaves setting calls out; replay recovers the settings from the values each
    // drawing call carries.
    if (!drawing_only_)
        add(op, value);
}

void RecordingSurface::Scale(float x1, float y1, float x2, float y2)
{
    SurfaceBase::Scale(x1, y1, x2, y2);
    // The view is remembered so that restart can put it first in a restarted list.
    scale_args_[0] = x1;
    scale_args_[1] = y1;
    scale_args_[2] = x2;
    scale_args_[3] = y2;
    add(Op::Scale, x1, y1, x2, y2);
}

void RecordingSurface::Cls()
{
    // restart runs before the Cls is added, so a restarted list begins with the view and settings,
    // then the Cls.
    if (forget_on_cls_)
        restart();
    add(Op::Cls);
}

void RecordingSurface::restart()
{
    calls_.clear();
    // The view goes in even for a drawing-only list, since add records it regardless of
    // drawing_only_.
    add(Op::Scale, scale_args_[0], scale_args_[1], scale_args_[2], scale_args_[3]);
    setting(Op::DrawWidth, static_cast<float>(draw_width_));
    setting(Op::DrawStyle, static_cast<float>(draw_style_));
    setting(Op::FontSize, font_size_);
    setting(Op::CurrentX, current_x_);
    setting(Op::CurrentY, current_y_);
}

void replay(const CallList& calls, Surface& target)
{
    // Drawing calls carry the settings in force: a list kept without the
    // calls that only set them replays the same.
    int width = 1, style = kSolid;
    float font = SurfaceBase::kInitialFontSize;
    // known starts false, so the first drawing call sets all three settings on the target.
    bool known = false;
    for (const Call& c : calls) {
        const bool draws = c.op == Op::Line || c.op == Op::LineColour || c.op == Op::FilledBox || c.op == Op::PSet ||
                           c.op == Op::Print;
        if (draws) {
            // A setting is sent only when it differs from the last one sent, so lists with
            // explicit setting calls do not repeat them.
            if (!known || c.draw_width != width)
                target.DrawWidth(width = c.draw_width);
            if (!known || c.draw_style != style)
                target.DrawStyle(static_cast<LineStyle>(style = c.draw_style));
            if (!known || c.font_size != font)
                target.FontSize(font = c.font_size);
            known = true;
        }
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
            target.DrawWidth(width = static_cast<int>(c.x1));
            break;
        case Op::DrawStyle:
            target.DrawStyle(static_cast<LineStyle>(style = static_cast<int>(c.x1)));
            break;
        // The current position is not tracked, because each Print brings its own.
        case Op::CurrentX:
            target.CurrentX(c.x1);
            break;
        case Op::CurrentY:
            target.CurrentY(c.x1);
            break;
        case Op::FontSize:
            target.FontSize(font = c.x1);
            break;
        case Op::Print:
            target.CurrentX(c.x1);
            target.CurrentY(c.y1);
            target.Print(c.text);
            break;
        case Op::Break:
            break;
        }
    }
}

// A line without a colour is recorded with kForeground.
void RecordingSurface::Line(float x1, float y1, float x2, float y2) { add(Op::Line, x1, y1, x2, y2, kForeground); }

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
    setting(Op::DrawWidth, static_cast<float>(pixels));
}

void RecordingSurface::DrawStyle(LineStyle style)
{
    SurfaceBase::DrawStyle(style);
    setting(Op::DrawStyle, static_cast<float>(style));
}

void RecordingSurface::CurrentX(float x)
{
    SurfaceBase::CurrentX(x);
    setting(Op::CurrentX, x);
}

void RecordingSurface::CurrentY(float y)
{
    SurfaceBase::CurrentY(y);
    setting(Op::CurrentY, y);
}

void RecordingSurface::FontSize(float points)
{
    SurfaceBase::FontSize(points);
    setting(Op::FontSize, points);
}

void RecordingSurface::Print(const std::string& text)
{
    // The current position fills both points; operator[] rebuilds them the same way after x2 has
    // carried the text index.
    add(Op::Print, current_x_, current_y_, current_x_, current_y_, kForeground, text);
}

} // namespace surface
