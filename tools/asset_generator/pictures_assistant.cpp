// The assistant: a friendly trainer in a teal cardigan, waist up, with a normal, laughing and grieving face.
#include <cmath>
#include <string>

#include "tools/asset_generator/art.h"
#include "tools/asset_generator/draw.h"
#include "tools/asset_generator/palette.h"
#include "tools/asset_generator/picture.h"

namespace zx::assets {

namespace {

using namespace palette;

// Selects the brows, eyes and mouth in FaceFeatures, and the sweat drop in DrawAssistant. Body,
// head and hair are the same for each face.
enum class Face { Normal, Laugh, Grieve };

const Rgba kSkin = Hex(0xF7D9C4);
const Rgba kSkinShade = Hex(0xE8BCA3);
const Rgba kHair = Hex(0x5B3A4A);
const Rgba kCardigan = Hex(0x2E8C9A);
const Rgba kLine = Hex(0x3E2A34);

// Strokes the current path and, as cairo_stroke does, clears it. The colour, width and round caps
// and joins stay set on the context afterwards.
void Stroke(cairo_t* cr, Rgba c, double width) {
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// Adds an ellipse to the current path without painting it; the caller fills or strokes. The scale
// is undone before returning, so a later stroke keeps an even line width instead of being
// stretched with the shape. Both radii must be nonzero, because cairo cannot use a matrix that has
// no inverse.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Starts a separate sub-path, so no line runs from an earlier current point to the start of
    // the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// The mass of hair behind the head. It is drawn first, so the neck, blouse and face cover its
// middle and only the sides and the ends near the shoulders remain visible.
void BackHair(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 92, 150);
    cairo_curve_to(cr, 80, 80, 130, 58, 162, 60);
    cairo_curve_to(cr, 206, 60, 244, 88, 230, 160);
    cairo_curve_to(cr, 226, 196, 238, 222, 244, 236);
    cairo_curve_to(cr, 220, 248, 196, 240, 188, 226);
    cairo_line_to(cr, 130, 226);
    cairo_curve_to(cr, 120, 242, 96, 248, 74, 236);
    cairo_curve_to(cr, 82, 220, 94, 196, 92, 150);
    cairo_close_path(cr);
    FillPathVertical(cr, 60, 248, Lighter(kHair, 0.1), Darker(kHair, 0.15));
}

// Builds the clothes from the inside out: neck, blouse, collar, cardigan, then buttons, seams and
// pin. Each layer hides the raw edges of the one before, so the order matters. The shapes run down
// to y = 370, the bottom of the picture.
void Body(cairo_t* cr) {
    // Neck with the chin's shadow.
    cairo_rectangle(cr, 140, 190, 38, 46);
    FillPathVertical(cr, 190, 236, kSkinShade, kSkin);
    // Blouse.
    cairo_new_path(cr);
    cairo_move_to(cr, 120, 226);
    cairo_line_to(cr, 198, 226);
    cairo_line_to(cr, 214, 370);
    cairo_line_to(cr, 104, 370);
    cairo_close_path(cr);
    FillPathVertical(cr, 226, 370, Hex(0xFFFFFF), Hex(0xE9E6EE));
    // Open neck of the blouse.
    cairo_new_path(cr);
    cairo_move_to(cr, 140, 226);
    cairo_line_to(cr, 178, 226);
    cairo_line_to(cr, 159, 262);
    cairo_close_path(cr);
    SetColor(cr, kSkin);
    cairo_fill(cr);
    // Collar.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 159 - side * 22, 222);
        cairo_line_to(cr, 159 - side * 2, 264);
        cairo_line_to(cr, 159 - side * 30, 250);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xFFFFFF));
        // Keeps the path so that Stroke can outline the same collar.
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0xC9C2CF), 1.2);
    }
    // Cardigan, open at the front.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 159 - side * 26, 224);
        // With the same mirroring, the shoulders reach x = 41 and 277 and the hem x = 27 and 291,
        // which leaves a margin inside the 311 pixel picture.
        cairo_curve_to(cr, 159 - side * 70, 230, 159 - side * 104, 246, 159 - side * 118, 290);
        cairo_line_to(cr, 159 - side * 132, 370);
        cairo_line_to(cr, 159 - side * 40, 370);
        cairo_curve_to(cr, 159 - side * 36, 320, 159 - side * 22, 280, 159 - side * 10, 262);
        cairo_close_path(cr);
        FillPathVertical(cr, 224, 370, Lighter(kCardigan, 0.12), Darker(kCardigan, 0.18));
    }
    // Buttons and a seam shading on the cardigan.
    for (int i = 0; i < 3; ++i) {
        FillCircle(cr, 124, 300 + i * 26, 3.2, Hex(0xF2E6C8));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 72, 262);
    cairo_curve_to(cr, 60, 300, 56, 330, 56, 370);
    Stroke(cr, WithAlpha(Darker(kCardigan, 0.35), 0.5), 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 246, 262);
    cairo_curve_to(cr, 258, 300, 262, 330, 262, 370);
    Stroke(cr, WithAlpha(Darker(kCardigan, 0.35), 0.5), 2);
    // The product's emblem as a pin.
    FillCircle(cr, 212, 276, 13, Hex(0xFFFFFF));
    Emblem(cr, 212, 276, 18, kBlue);
}

// The ears come first so that the face covers their inner halves. Cheeks and nose go on top of the
// skin; eyes, brows and mouth are left to FaceFeatures.
void Head(cairo_t* cr) {
    // Ears.
    Ellipse(cr, 100, 154, 9, 13);
    SetColor(cr, kSkinShade);
    cairo_fill(cr);
    Ellipse(cr, 218, 154, 9, 13);
    // The second ear reuses the colour set for the first, since cairo keeps the source after a
    // fill. The cheeks below rely on the same thing.
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 99, 140);
    cairo_curve_to(cr, 99, 100, 125, 82, 159, 82);
    cairo_curve_to(cr, 193, 82, 219, 100, 219, 140);
    cairo_curve_to(cr, 219, 182, 190, 212, 159, 212);
    cairo_curve_to(cr, 128, 212, 99, 182, 99, 140);
    cairo_close_path(cr);
    FillPathRadial(cr, 150, 140, 90, kSkin, Mix(kSkin, kSkinShade, 0.6));
    // Cheeks.
    Ellipse(cr, 122, 176, 11, 6);
    // The alpha of 0.45 lets the skin's shading show through the blush.
    SetColor(cr, Hex(0xF29A9A, 0.45));
    cairo_fill(cr);
    Ellipse(cr, 196, 176, 11, 6);
    cairo_fill(cr);
    // Nose.
    cairo_new_path(cr);
    cairo_move_to(cr, 157, 166);
    cairo_curve_to(cr, 160, 170, 163, 171, 165, 169);
    Stroke(cr, WithAlpha(Darker(kSkinShade, 0.25), 0.8), 2);
}

// The front hair. It has to follow the face features so that it lies over the forehead and temples
// rather than under them.
void Fringe(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 94, 160);
    cairo_curve_to(cr, 86, 92, 130, 66, 162, 68);
    cairo_curve_to(cr, 202, 68, 234, 94, 224, 164);
    cairo_curve_to(cr, 216, 134, 206, 114, 190, 104);
    cairo_curve_to(cr, 178, 120, 150, 126, 124, 114);
    cairo_curve_to(cr, 114, 126, 104, 140, 94, 160);
    cairo_close_path(cr);
    FillPathVertical(cr, 66, 164, Lighter(kHair, 0.15), kHair);
    // Shine.
    cairo_new_path(cr);
    cairo_move_to(cr, 124, 84);
    cairo_curve_to(cr, 140, 76, 168, 74, 186, 80);
    Stroke(cr, Hex(0xFFFFFF, 0.22), 5);
    // Hair clip.
    cairo_save(cr);
    // Moves the origin to the clip's centre before rotating, so the clip turns by 0.6 radians,
    // about 34 degrees, around itself and not around the picture's corner.
    cairo_translate(cr, 200, 96);
    cairo_rotate(cr, 0.6);
    FillRoundedRect(cr, -12, -4, 24, 8, 4, kCoral);
    FillRoundedRect(cr, -10, -3, 9, 3, 1.5, Hex(0xFFFFFF, 0.5));
    cairo_restore(cr);
}

// squint scales the vertical measures around cy, while widths stay fixed. At 1.0 the iris is 10
// high from its centre; at 0.75 it is 7.5, equal to its half-width and so round. Highlights and
// lash line move by the same factor and stay attached to the eye. It must be greater than zero,
// since it feeds the Ellipse scale.
void OpenEye(cairo_t* cr, double cx, double cy, double squint) {
    Ellipse(cr, cx, cy, 7.5, 10 * squint);
    FillPathVertical(cr, cy - 10, cy + 10, Hex(0x3A2430), Hex(0x6B4458));
    FillCircle(cr, cx + 2.5, cy - 3.5 * squint, 2.8, Hex(0xFFFFFF, 0.95));
    FillCircle(cr, cx - 2.5, cy + 4 * squint, 1.3, Hex(0xFFFFFF, 0.6));
    // Upper lash line.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 10, cy - 6 * squint);
    cairo_curve_to(cr, cx - 6, cy - 12 * squint, cx + 6, cy - 12 * squint, cx + 10, cy - 7 * squint);
    Stroke(cr, kLine, 2.4);
}

// Control points sit at one third and two thirds of the way, raised by lift. As y grows downwards,
// a positive lift arches the brow and a negative one makes it sag. With level ends the middle
// moves by three quarters of lift, so 4 gives 3 pixels.
void Brow(cairo_t* cr, double x0, double y0, double x1, double y1, double lift) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 - lift, x0 + 2 * (x1 - x0) / 3, y1 - lift, x1, y1);
    Stroke(cr, Darker(kHair, 0.1), 3);
}

void FaceFeatures(cairo_t* cr, Face face) {
    switch (face) {
    case Face::Normal:
        Brow(cr, 124, 130, 146, 128, 4);
        Brow(cr, 172, 128, 194, 130, 4);
        OpenEye(cr, 136, 152, 1.0);
        OpenEye(cr, 182, 152, 1.0);
        cairo_new_path(cr);
        cairo_move_to(cr, 145, 186);
        // The control points lie below the corners, 195 against 186, which bends the mouth into a
        // smile. The grieving mouth uses the reverse, 186 against 193.
        cairo_curve_to(cr, 152, 195, 166, 195, 173, 186);
        Stroke(cr, Hex(0xB4515E), 2.6);
        break;
    case Face::Laugh:
        Brow(cr, 124, 125, 146, 122, 5);
        Brow(cr, 172, 122, 194, 125, 5);
        // Laughing eyes are closed: one upward arc per eye replaces OpenEye.
        for (double cx : {136.0, 182.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 10, 155);
            cairo_curve_to(cr, cx - 5, 143, cx + 5, 143, cx + 10, 155);
            Stroke(cr, kLine, 3);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 141, 182);
        cairo_curve_to(cr, 148, 180, 170, 180, 177, 182);
        cairo_curve_to(cr, 176, 200, 166, 206, 159, 206);
        cairo_curve_to(cr, 152, 206, 142, 200, 141, 182);
        cairo_close_path(cr);
        SetColor(cr, Hex(0x8E3446));
        // The mouth's path is kept because it becomes the clip region next. Tongue and teeth are
        // plain shapes that reach beyond the mouth and are cut to its outline. The restore
        // afterwards lifts the clip; without it the fringe would be drawn only inside the mouth.
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        Ellipse(cr, 159, 204, 12, 8);
        SetColor(cr, Hex(0xEE8A92));
        cairo_fill(cr);
        cairo_rectangle(cr, 144, 180, 30, 5);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
        cairo_restore(cr);
        break;
    case Face::Grieve:
        // Inner ends raised: worried.
        Brow(cr, 124, 132, 146, 124, -1);
        Brow(cr, 172, 124, 194, 132, -1);
        OpenEye(cr, 136, 154, 0.75);
        OpenEye(cr, 182, 154, 0.75);
        cairo_new_path(cr);
        cairo_move_to(cr, 148, 193);
        cairo_curve_to(cr, 153, 186, 165, 186, 170, 193);
        Stroke(cr, Hex(0xB4515E), 2.6);
        break;
    }
}

// A drop of sweat at the temple, over the hair.
void SweatDrop(cairo_t* cr) {
    // Builds the outline afresh for each use, so the stroke gets the full shape whatever the fill
    // did to the path.
    auto path = [cr] {
        cairo_new_path(cr);
        cairo_move_to(cr, 216, 112);
        cairo_curve_to(cr, 225, 125, 225, 134, 216, 134);
        cairo_curve_to(cr, 207, 134, 207, 125, 216, 112);
        cairo_close_path(cr);
    };
    path();
    FillPathVertical(cr, 112, 134, Hex(0xE4F5FF), Hex(0x7FB8E0));
    path();
    Stroke(cr, Hex(0x5C93BE), 1.2);
}

// Paints from back to front; later calls cover earlier ones, so reordering them changes the
// picture. Coordinates are fixed for a 311 x 370 canvas and do not scale with the size in the
// spec.
void DrawAssistant(cairo_t* cr, Face face) {
    BackHair(cr);
    Body(cr);
    Head(cr);
    FaceFeatures(cr, face);
    Fringe(cr);
    if (face == Face::Grieve) {
        SweatDrop(cr);
    }
}

} // namespace

void AddAssistantPictures(PictureList& out) {
    const std::string dir = "data/tq/texture/assistant/chat/";
    // The three pictures share one file name and differ by folder, so the folder has to match the
    // face passed to DrawAssistant.
    out.push_back(
        {dir + "normal/assi_female.png", 311, 370, [](cairo_t* cr) { DrawAssistant(cr, Face::Normal); }});
    out.push_back(
        {dir + "laugh/assi_female.png", 311, 370, [](cairo_t* cr) { DrawAssistant(cr, Face::Laugh); }});
    out.push_back(
        {dir + "grieve/assi_female.png", 311, 370, [](cairo_t* cr) { DrawAssistant(cr, Face::Grieve); }});
}

} // namespace zx::assets
