/*
 * Names, creates and finds the layers by one index, that of EMiniGameLayer. The lookup goes by
 * child position alone and never checks a name, so it holds only while the layers are the host's
 * first children in that order.
 */
#include "game/minigame_scene/layers.h"

#include <array>

#include "engine/dialog/dialog.h"
#include "game/minigame_scene/game_dialog_data.h"

namespace tq::MiniGame {

namespace {

// A new layer index without a name here would leave a null pointer, which must not be turned into
// a string.
constexpr std::array<const char16_t*, Dialog::MINIGAME_LAYER_COUNT> kLayerNames = {
    u"BG", u"MiniGame", u"Dialog", u"Bar", u"BarIcon", u"Assistant", u"Assistant_Button"};

} // namespace

std::u16string GetMiniGameLayerName(i32 index) {
    if (index < 0 || index >= Dialog::MINIGAME_LAYER_COUNT)
        return {};
    return kLayerNames[static_cast<size_t>(index)];
}

OrvEngine::CDialog* CreateLayerDialog(const std::u16string& name) {
    auto* layer = new OrvEngine::CDialog;
    layer->Create(name, 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu, OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    layer->SetFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT, true);
    return layer;
}

// A missing host, child list or index all give null, so callers must test the result.
OrvEngine::CDialog* GetMiniGameLayer(OrvEngine::CDialog* host, i32 index) {
    if (!host)
        return nullptr;
    OrvEngine::CList<OrvEngine::CDialog>* children = host->GetChildren();
    if (!children || index < 0 || index >= children->GetCount())
        return nullptr;
    return children->GetAt(index);
}

} // namespace tq::MiniGame
