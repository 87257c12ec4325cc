// Kept drawing calls written as an SVG document: vector elements, one path
// for each run of lines or dots of one colour and pen. No toolkit, so that
// every build that keeps calls (the windows, the command line, the browser
// page) writes the same file; the one thing it needs from a font system, how
// far a label's baseline lies below its top, it is told.
#pragma once

#include "surface/RecordingSurface.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace surface {

// Calls from index first on were drawn on an area of this logical size;
// what was drawn stays in place when the area is resized, within the
// smallest size it has had since (visible).
struct KeptArea {
    std::size_t first;
    int width, height;
    int visible_width, visible_height;
};

// An image drawn under the kept calls: the oldest part of a picture whose
// calls outgrew their memory.
struct BaseImage {
    std::string png;              // the PNG file's bytes
    double width = 0, height = 0; // logical pixels
};

struct SvgPicture {
    int width = 1, height = 1; // logical pixels
    const CallList* calls = nullptr;
    std::vector<KeptArea> areas;       // at least one, the first from call 0
    const CallList* overlay = nullptr; // drawn last, in the last area
    const BaseImage* base = nullptr;
};

// The labels' font size in pixels for a size in points, as every output
// draws them (96 pixels to the inch).
int label_pixel_size(float points);

// The ascent in pixels of the labels' font (DejaVu Sans) at a size in pixels.
using AscentOf = std::function<double(int pixel_size)>;

std::string svg_document(const SvgPicture& picture, const AscentOf& ascent);

} // namespace surface
