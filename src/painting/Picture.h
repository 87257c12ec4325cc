// The drawing area as a picture that can be shown and saved: every call is
// painted on an image at once and also kept, so that the same picture can be
// written as PNG or, with the same drawing routine, as SVG.
#pragma once

#include "painting/RasterSurface.h"
#include "surface/RecordingSurface.h"
#include "surface/SvgWriter.h"
#include "surface/TeeSurface.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace surface {

class Picture : public TeeSurface {
public:
    Picture(int width, int height, qreal device_pixel_ratio = 1.0);

    void Cls() override;
    // What would leave no mark on the area is neither painted nor kept.
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour c) override;
    void Lines(const float* ends, std::size_t segments, Colour c) override;
    void PSet(float x, float y, Colour c) override;
    // A box drops the kept calls that it hides.
    void LineFilledBox(float x1, float y1, float x2, float y2, Colour c) override;

    RasterSurface& raster() { return raster_; }
    const RasterSurface& raster() const { return raster_; }
    const QImage& image() const { return raster_.image(); }
    // Where the kept image may have changed since last asked (see
    // RasterSurface::take_changed); the overlay is not part of it.
    QRegion take_changed() { return raster_.take_changed(); }
    // A new size keeps what is drawn. The image has at most
    // RasterSurface::kMostDevicePixels per side: a larger area is drawn with
    // fewer device pixels per logical pixel (see RasterSurface::resize).
    void resize(int width, int height, qreal device_pixel_ratio);

    // A layer above the kept picture: shown and saved with it, never kept in
    // it, so that hiding it takes nothing away from what was drawn. Starts
    // empty, in the picture's current user coordinates.
    Surface& begin_overlay();
    void clear_overlay() { overlay_ = RecordingSurface(); }
    bool has_overlay() const { return !overlay_.calls().empty(); }
    // Paints the overlay with a painter whose device has the picture's
    // logical size.
    void paint_overlay(QPainter& painter) const;
    // The picture as it is shown: the kept image with the overlay on top.
    QImage composed() const;

    // The picture as an SVG document of the raster's logical size (see
    // svg_document).
    QByteArray svg() const;

    // Writes a .png or .svg (by the file name's ending) through a temporary
    // file that is renamed into place: a failure leaves nothing, and anything
    // but a regular file or a new name is refused (see refusal_to_write).
    // On failure message says why, in one line.
    bool save(const QString& path, QString* message) const;
    // The same for a file name as the system's bytes.
    bool save_native(const std::string& native_path, QString* message) const;
    // The same with more drawn over the picture, in its current user
    // coordinates, for this file only: a caption on a saved copy, say, while
    // the picture shown stays as it is.
    bool save_with(const QString& path, QString* message, const std::function<void(Surface&)>& more) const;

    // The kept calls: replayed on an area of the same size, they draw the
    // picture as it stands (what later drawing hid is no longer kept).
    const CallList& kept_calls() const { return recorder_.calls(); }
    // Memory held by the kept calls.
    std::size_t kept_bytes() const { return recorder_.calls().memory(); }
    // True once the kept calls outgrew their memory and the oldest part of
    // the picture is kept as an image instead.
    bool has_bitmap_base() const { return base_.has_value(); }

private:
    bool save_native_with(const std::string& native_path, QString* message, const RecordingSurface& overlay) const;
    QImage composed_with(const RecordingSurface& overlay) const;
    QByteArray svg_with(const RecordingSurface& overlay) const;
    void paint_layer(QPainter& painter, const RecordingSurface& overlay) const;
    // Keeps the oldest part of the picture as an image once the kept calls
    // would outgrow their memory.
    void drawn() override;
    // Drops the kept calls of the current area whose every mark lies inside
    // the box (logical pixels), which is about to be filled over them.
    void forget_hidden(const QRectF& box);
    // Drops what forget_hidden marked hidden.
    void erase_marked(std::size_t first);
    // Where a kept print leaves marks, from its top-left corner, by font
    // size in pixels and text.
    QRectF text_box(int pixel_size, const std::string& text);
    std::map<std::pair<int, std::string>, QRectF> text_boxes_;
    // Working memory of forget_hidden, kept for the next run.
    struct Mark {
        std::uint32_t view = 0; // which user coordinates the call was made in
        bool hidden = false;
        bool repeatable = false; // opaque: a later repeat covers it exactly
    };
    std::vector<Mark> marks_;
    struct Seen {
        std::uint32_t used, view, op_colour, x1, y1, x2, y2, width_style;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    std::vector<Seen> seen_;
    // The segments of a batch of lines that left a mark, to be kept.
    std::vector<float> marking_;
    RasterSurface raster_;
    RecordingSurface recorder_;
    RecordingSurface overlay_;
    // The sizes the area had while the kept calls were drawn.
    using Area = KeptArea;
    std::vector<Area> areas_;
    static Area whole_area(const RasterSurface& raster);
    // Only when the kept calls would outgrow their memory (hundreds of rays
    // on one picture without a redraw): the picture so far is kept as an
    // image instead, under the calls that follow.
    std::optional<QImage> base_;
};

// A PNG written whole or not at all.
bool save_image_atomically(const QImage& image, const QString& path, QString* message);

} // namespace surface
