// Keeps every drawing call in order, with the settings in force when it was
// made, so tests can check what was drawn and how without pixels.
#pragma once

#include "surface/Surface.h"

#include <string>
#include <vector>

namespace surface {

enum class Op { Scale, Cls, Line, LineColour, FilledBox, PSet, DrawWidth, DrawStyle, CurrentX, CurrentY, FontSize, Print };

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

class RecordingSurface : public SurfaceBase {
public:
    // With keep = false nothing is stored: a surface that draws nothing.
    explicit RecordingSurface(bool keep = true) : keep_(keep) {}

    // Keep only what a picture still shows: a Cls drops everything before it,
    // leaving the settings in force.
    void set_forget_on_cls(bool forget) { forget_on_cls_ = forget; }
    // Drops every call; what follows replays on top of the current settings.
    void restart();

    void Scale(float x1, float y1, float x2, float y2) override;
    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour c) override;
    void LineFilledBox(float x1, float y1, float x2, float y2, Colour c) override;
    void PSet(float x, float y, Colour c) override;
    void DrawWidth(int pixels) override;
    void DrawStyle(int style) override;
    void CurrentX(float x) override;
    void CurrentY(float y) override;
    void FontSize(float points) override;
    void Print(const std::string& text) override;

    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    void add(Op op, float x1 = 0, float y1 = 0, float x2 = 0, float y2 = 0, Colour c = {},
             std::string text = {});
    bool keep_;
    bool forget_on_cls_ = false;
    float scale_args_[4] = {0, 0, 1, 1};
    std::vector<Call> calls_;
};

// Makes the same calls again, in order, on another surface.
void replay(const std::vector<Call>& calls, Surface& target);

} // namespace surface
