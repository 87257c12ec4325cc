// Keeps every drawing call in order, with the settings in force when it was
// made, so tests can check what was drawn and how without pixels, and so that
// a picture can be written again as vector graphics.
#pragma once

#include "surface/Surface.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace surface {

// Break draws nothing: it stands where a call that broke a run of lines was
// dropped, so that vector output keeps its layers.
enum class Op : std::uint8_t {
    Scale,
    Cls,
    Line,
    LineColour,
    FilledBox,
    PSet,
    DrawWidth,
    DrawStyle,
    CurrentX,
    CurrentY,
    FontSize,
    Print,
    Break
};

struct Call {
    Op op;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0; // coordinates, or the value set
    Colour colour{};
    std::string text;
    // Settings in force when the call was made.
    int draw_width = 1;
    int draw_style = kSolid;
    float font_size = 0;
};

// The kept calls, 32 bytes each, in chunks of fixed size: growing never moves
// what is kept (no copy, no burst of fresh memory), and the chunks of one run
// are used again by the next one.
class CallList {
public:
    // One call as stored; the text of a Print lives apart, its index in x2.
    struct Stored {
        float x1, y1, x2, y2;
        float font_size;
        std::int32_t draw_width;
        std::int32_t draw_style;
        Op op;
        Colour colour;
    };
    static_assert(sizeof(Stored) == 32);
    static constexpr std::size_t kChunkCalls = 4096;

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Call;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Call;
        const_iterator() = default;
        const_iterator(const CallList* list, std::size_t i) : list_(list), i_(i) {}
        Call operator*() const { return (*list_)[i_]; }
        struct Arrow {
            Call call;
            const Call* operator->() const { return &call; }
        };
        Arrow operator->() const { return Arrow{(*list_)[i_]}; }
        const_iterator& operator++()
        {
            ++i_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++i_;
            return old;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }
        std::size_t index() const { return i_; }

    private:
        const CallList* list_ = nullptr;
        std::size_t i_ = 0;
    };

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Call operator[](std::size_t i) const;
    // The stored form, for readers that need no copy of the text.
    const Stored& stored(std::size_t i) const { return chunks_[i / kChunkCalls][i % kChunkCalls]; }
    const std::string& text(const Stored& s) const;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    void push_back(const Call& c);
    // Drops the calls from index first on for which hidden(stored) is true,
    // keeping the others in order; the memory stays for the calls to come.
    // hidden may also rewrite a call it keeps (into a Break, say).
    template <class Hidden> void erase_hidden(std::size_t first, Hidden hidden);
    // Keeps a few chunks for the next run, frees the rest.
    void clear();
    // Bytes held, kept chunks and texts included.
    std::size_t memory() const;

private:
    Stored& at(std::size_t i) { return chunks_[i / kChunkCalls][i % kChunkCalls]; }
    // Texts of the prints from index first on, renumbered after an erase.
    void renumber_texts(std::size_t first);
    std::vector<std::unique_ptr<Stored[]>> chunks_;
    std::deque<std::string> texts_;
    std::size_t size_ = 0;
};

template <class Hidden> void CallList::erase_hidden(std::size_t first, Hidden hidden)
{
    std::size_t kept = first;
    bool dropped_text = false;
    for (std::size_t i = first; i < size_; ++i) {
        Stored& s = at(i);
        const bool print = s.op == Op::Print;
        if (hidden(s)) {
            dropped_text = dropped_text || print;
            continue;
        }
        dropped_text = dropped_text || (print && s.op != Op::Print);
        if (kept != i)
            at(kept) = s;
        ++kept;
    }
    size_ = kept;
    if (dropped_text)
        renumber_texts(first);
}

class RecordingSurface : public SurfaceBase {
public:
    // With keep = false nothing is stored: a surface that draws nothing.
    explicit RecordingSurface(bool keep = true) : keep_(keep) {}

    // Keep only what a picture still shows: a Cls drops everything before it,
    // leaving the settings in force.
    void set_forget_on_cls(bool forget) { forget_on_cls_ = forget; }
    // Keep the drawing calls only: each carries the settings in force, so the
    // calls that only change a setting need not be kept.
    void set_drawing_only(bool drawing_only) { drawing_only_ = drawing_only; }
    // Drops every call; what follows replays on top of the current settings.
    void restart();
    // Drops the kept calls from index first on that hidden(stored) picks
    // (see CallList::erase_hidden); they are not replayed.
    template <class Hidden> void erase_hidden(std::size_t first, Hidden hidden) { calls_.erase_hidden(first, hidden); }

    void Scale(float x1, float y1, float x2, float y2) override;
    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour c) override;
    void LineFilledBox(float x1, float y1, float x2, float y2, Colour c) override;
    void PSet(float x, float y, Colour c) override;
    void DrawWidth(int pixels) override;
    void DrawStyle(LineStyle style) override;
    void CurrentX(float x) override;
    void CurrentY(float y) override;
    void FontSize(float points) override;
    void Print(const std::string& text) override;

    const CallList& calls() const { return calls_; }
    // Forgets the calls kept so far, with no settings put in their place:
    // for a reader that takes the calls away in pieces.
    void clear() { calls_.clear(); }

private:
    void add(Op op, float x1 = 0, float y1 = 0, float x2 = 0, float y2 = 0, Colour c = {}, std::string text = {});
    void setting(Op op, float value);
    bool keep_;
    bool forget_on_cls_ = false;
    bool drawing_only_ = false;
    float scale_args_[4] = {0, 0, 1, 1};
    CallList calls_;
};

// Makes the same calls again, in order, on another surface.
void replay(const CallList& calls, Surface& target);

} // namespace surface
