/*
 * Renders the whole picture list into one grid of labelled thumbnails and writes it as a PNG. Each
 * picture is drawn at full size on its own canvas, then scaled onto the sheet.
 */
#include <algorithm>
#include <stdexcept>

#include "tools/asset_generator/canvas.h"
#include "tools/asset_generator/draw.h"
#include "tools/asset_generator/generator.h"
#include "tools/asset_generator/picture.h"
#include "tools/asset_generator/text.h"

namespace zx::assets {

void WriteContactSheet(const std::filesystem::path& png) {
    const PictureList pictures = AllPictures();
    constexpr int kCellW = 210, kCellH = 170, kThumbW = 196, kThumbH = 140, kColumns = 8;
    // Rounds up, so a partly filled last row still gets its space: 17 pictures take 24 / 8 = 3
    // rows.
    const int rows = int(pictures.size() + kColumns - 1) / kColumns;
    Canvas sheet(kColumns * kCellW, rows * kCellH);
    cairo_t* cr = sheet.cr();
    SetColor(cr, Hex(0x404040));
    cairo_paint(cr);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const PictureSpec& p = pictures[i];
        // The 7 px margin centres a 196 px thumbnail in its 210 px cell.
        const double x0 = double(i % kColumns) * kCellW + 7, y0 = double(i / kColumns) * kCellH + 5;
        // The tighter side decides, and 1.0 keeps small pictures from being enlarged. A 640 x 480
        // picture gets 140 / 480, about 0.29, and becomes 187 x 140.
        const double scale = std::min({1.0, double(kThumbW) / p.width, double(kThumbH) / p.height});
        const double w = p.width * scale, h = p.height * scale;
        // A checkerboard shows transparency.
        for (int cy = 0; cy < h; cy += 8) {
            for (int cx = 0; cx < w; cx += 8) {
                // Tiles at the right and bottom edges are cut to the thumbnail's size.
                cairo_rectangle(cr, x0 + cx, y0 + cy, std::min(8.0, w - cx), std::min(8.0, h - cy));
                SetColor(cr, ((cx + cy) / 8) % 2 ? Hex(0xBBBBBB) : Hex(0xEEEEEE));
                cairo_fill(cr);
            }
        }
        Canvas picture(p.width, p.height);
        p.draw(picture.cr());
        cairo_surface_flush(picture.surface());
        cairo_save(cr);
        cairo_translate(cr, x0, y0);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // Without a slash the search gives npos, and adding 1 wraps to 0, so the whole path is
        // kept.
        std::string name = p.path.substr(p.path.find_last_of('/') + 1);
        name += " " + std::to_string(p.width) + "x" + std::to_string(p.height);
        Font font = FitWidth(cr, Font{11, false}, name, kThumbW);
        DrawText(cr, font, name, x0, y0 + kThumbH + 12, Align::Left, Hex(0xFFFFFF));
    }
    std::vector<unsigned char> bytes = sheet.EncodePng();
    std::filesystem::create_directories(png.parent_path());
    FILE* f = std::fopen(png.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        if (f) {
            std::fclose(f);
        }
        throw std::runtime_error("cannot write " + png.string());
    }
    std::fclose(f);
}

} // namespace zx::assets
