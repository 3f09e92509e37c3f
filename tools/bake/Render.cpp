// Draws one picture's SVG document into a PNG of its own size.
#include "Render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>

#include "Process.h"

namespace bake {

// Parses the picture's SVG text, draws it on a canvas of the picture's width and height, encodes
// the PNG in memory and passes it to writeFileAtomic. A failure at any step returns a message
// before png is replaced. The smart pointers release the context, the surface and the handle in
// that order.
std::string renderPicture(const Picture& picture, const std::filesystem::path& png) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.document.data()),
                                  picture.document.size(), &error),
        g_object_unref);
    if (!handle) {
        // The text is copied before the error that owns it is freed.
        std::string message = error ? error->message : "unreadable SVG";
        if (error) g_error_free(error);
        return message;
    }
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height),
        cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(surface.get()), cairo_destroy);
    // The document is fitted to this rectangle, which covers the whole canvas.
    RsvgRectangle viewport{0, 0, double(picture.width), double(picture.height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        std::string message = error ? error->message : "cannot draw";
        if (error) g_error_free(error);
        return message;
    }
    cairo_surface_flush(surface.get());
    std::string bytes;
    // The lambda captures nothing so that it can serve as a C callback; the string arrives through
    // closure and grows with each chunk.
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &bytes) != CAIRO_STATUS_SUCCESS)
        return "cannot encode";
    return writeFileAtomic(png, bytes) ? "" : "cannot write " + png.string();
}

}  // namespace bake
