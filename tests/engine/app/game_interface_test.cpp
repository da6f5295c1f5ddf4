/*
 * Exercises the engine half of IGameInterface with a recording game and a mocked Direct3D device.
 * The tests create the engine, feed it device, input and frame events, then compare singletons,
 * return values and the order of entries in one log. The engine lives in process-wide singletons,
 * so the fixture tears it down after each test and the next one starts from nothing. Input tests
 * must also call Init on the input system, because CreateEngine alone leaves it without mouse or
 * keyboard.
 */
#include "engine/app/game_interface.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/dialog/dialog.h"
#include "engine/file/file_dic.h"
#include "engine/input/input_system.h"
#include "engine/input/message_manager.h"
#include "engine/sprite/gui_render.h"
#include "engine/text/font_manager.h"
#include "platform/d3d9/d3dx9.h"
#include "tests/engine/device/engine_fixture.h"
#include "tests/engine/device/mock_device.h"

using namespace OrvEngine;
using testing::_;
using testing::Return;

namespace {

// The game's side of the interface, recording the frame work it is asked to do.
class CTestGame : public IGameInterface {
public:
    bool GetHandleAltEnter() override { return true; }
    bool GetHandleEscape() override { return false; }
    bool GetHandlePause() override { return false; }
    const std::u16string& GetWindowTitle() override { return m_title; }
    const std::u16string& GetWindowClassName() override { return m_title; }
    bool IsWindowed() override { return true; }
    int GetWidth() override { return 640; }
    int GetHeight() override { return 480; }
    u32 GetWindowStyle() override { return 0x00CB0000; }
    void Update() override {}
    void Render() override { log.push_back("render"); }
    void RenderFrame() override {}

    // Also written to by the recording font and by the mock device's actions, so that one sequence
    // shows how game, font and device events interleave.
    std::vector<std::string> log;

private:
    // Both name getters return this by reference, so it has to be a member that lives as long as
    // the game.
    std::u16string m_title = u"test";
};

// Which engine singletons exist at one moment, in creation order.
std::vector<bool> Present() {
    // The expected vectors in the tests rely on these positions: device first, clock last. The
    // message manager is left out because it is created and destroyed by calls of its own.
    return {CDevice::GetInstance() != nullptr,      CVertexBufferManager::GetInstance() != nullptr,
            CFileDic::GetInstance() != nullptr,     CTexDic::GetInstance() != nullptr,
            CInputSystem::GetInstance() != nullptr, CFontManager::GetInstance() != nullptr,
            CGuiRender::GetInstance() != nullptr,   CTime::GetInstance() != nullptr};
}

// Notes which singletons are left when it is deleted.
template <typename Base>
class CDeletionProbe : public Base {
public:
    explicit CDeletionProbe(std::vector<bool>* seen) : m_seen(seen) {}
    // Runs before the destructor of Base, so the snapshot is taken before the base class starts
    // its own cleanup.
    ~CDeletionProbe() override { *m_seen = Present(); }

private:
    // Not owned. The vector must outlive the probe, which the engine deletes during shutdown.
    std::vector<bool>* m_seen;
};

// Owns the game and guarantees the cleanup. Tests may shut the engine down themselves, so both
// calls in TearDown have to accept that their work is already done.
class GameInterfaceTest : public testing::Test {
protected:
    void TearDown() override {
        game.ShutdownEngine();
        game.DestroyMessageManager();
    }
    CTestGame game;
};

// The texture dictionary is made beforehand to show that CreateEngine fills in what is absent and
// keeps what it finds.
TEST_F(GameInterfaceTest, CreateEngineMakesEachSingletonOnce) {
    CTexDic::Create();
    CTexDic* earlier = CTexDic::GetInstance();
    game.CreateEngine();
    EXPECT_EQ(Present(), std::vector<bool>(8, true));
    EXPECT_EQ(CTexDic::GetInstance(), earlier) << "an existing singleton is kept";
    EXPECT_EQ(CInputSystem::GetInstance()->GetMouse(), nullptr) << "keyboard and mouse come with Init";
    EXPECT_EQ(CInputSystem::GetInstance()->GetKeyboard(), nullptr);
    EXPECT_NE(CFontManager::GetInstance()->GetGlyphQuadBuffer(), 0)
        << "the font manager finds the vertex-buffer manager made before it";

    // Taken after the first CreateEngine, so equal pointers after the second call prove that
    // nothing was replaced.
    CGuiRender* render = CGuiRender::GetInstance();
    CTime* time = CTime::GetInstance();
    game.CreateEngine();
    EXPECT_EQ(CGuiRender::GetInstance(), render);
    EXPECT_EQ(CTime::GetInstance(), time);
}

// Places one probe in each of three owners, the frame objects, the popups and the modals, and lets
// shutdown delete them. Each probe records the singletons alive at that moment, which reveals the
// order of the steps from inside.
TEST_F(GameInterfaceTest, ShutdownDeletesInReverseAfterTheRemainingModalsAndPopups) {
    game.CreateMessageManager();
    game.CreateEngine();
    // Filled in by the probes' destructors. A probe that was never deleted leaves its vector
    // empty, and the comparison with eight entries then fails.
    std::vector<bool> atRenderQueue, atPopup, atModal;
    // The render queue takes over the probe and deletes it as part of its own destruction.
    CGuiRender::GetInstance()->GetFrameObjects().PushBack(new CDeletionProbe<CObject>(&atRenderQueue));
    (new CDeletionProbe<CDialog>(&atPopup))->RegisterPopup(nullptr);
    (new CDeletionProbe<CDialog>(&atModal))->DoModal(nullptr);

    game.ShutdownEngine();
    EXPECT_EQ(atPopup, std::vector<bool>(8, true)) << "popups go while the whole engine is there";
    EXPECT_EQ(atModal, std::vector<bool>(8, true));
    // The render queue is still reachable inside its own destructor.
    EXPECT_EQ(atRenderQueue, (std::vector<bool>{true, true, true, true, true, true, true, false}))
        << "only the clock goes before the render queue";
    EXPECT_EQ(Present(), std::vector<bool>(8, false));
    EXPECT_NE(CMessageManager::GetInstance(), nullptr) << "the message manager has its own lifetime";
    game.DestroyMessageManager();
    EXPECT_EQ(CMessageManager::GetInstance(), nullptr);
}

// Just two of the eight singletons exist, so the device events and the shutdown meet null
// instances for the others. A null device is enough here because no resource is there to be
// remade.
TEST_F(GameInterfaceTest, ShutdownSkipsAbsentSingletonsAndDeviceEventsFindNothing) {
    CTime::Create();
    CFileDic::Create();
    game.OnLostDevice();
    EXPECT_EQ(game.OnResetDevice(nullptr, nullptr), S_OK);
    EXPECT_EQ(game.OnCreateDevice(nullptr, nullptr), S_OK);
    game.OnDestroyDevice();
    game.ShutdownEngine();
    EXPECT_EQ(Present(), std::vector<bool>(8, false));
    // With nothing left, a further shutdown finds every instance absent.
    game.ShutdownEngine();
}

// A Direct3D text font that writes its device events into the test's log.
class CRecordingFont final : public ComObject<ID3DXFont> {
public:
    // The texture is borrowed, and the buffer is a handle that is looked up again at each event.
    // Both must still be registered when the font is told of a loss or a reset.
    CRecordingFont(std::vector<std::string>* log, CTexture* texture, int buffer)
        : m_log(log), m_texture(texture), m_buffer(buffer) {}
    HRESULT GetDevice(IDirect3DDevice9** device) override { return E_FAIL; }
    HRESULT OnLostDevice() override {
        m_log->push_back("font lost" + Held());
        return D3D_OK;
    }
    HRESULT OnResetDevice() override {
        m_log->push_back("font reset" + Held());
        return D3D_OK;
    }

private:
    // What of the texture and the vertex buffer is on the device now.
    std::string Held() const {
        // Queried at the moment of the event, so the log line tells which resources were already
        // released or remade when the font's turn came.
        const bool texture = m_texture->GetTexture() != nullptr;
        const bool buffer = CVertexBufferManager::GetInstance()->Get(m_buffer)->GetBuffer() != nullptr;
        return std::string(texture ? " +texture" : " -texture") + (buffer ? " +buffer" : " -buffer");
    }

    std::vector<std::string>* m_log;
    CTexture* m_texture;
    int m_buffer;
};

// Checks that a reset mirrors a loss. On a loss the fonts are told while texture and buffer still
// exist, and those are released afterwards. On a reset the textures return first, then the
// buffers, and the fonts come last, when all they may draw with is back.
TEST_F(GameInterfaceTest, LostAndResetDeviceOrder) {
    // A nice mock lets through the device calls that this test has no interest in.
    testing::NiceMock<enginetest::MockDevice> device;
    enginetest::EngineFixture engine(&device);
    const uint32_t texels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    // A 2 by 2 image under the same path that GetTexture asks for below.
    engine.LoadArchive({{"data/test/t.png", enginetest::EncodePng(2, 2, texels)}});
    game.CreateEngine();

    CTexture* texture = CTexDic::GetInstance()->GetTexture(u"data/test/t.png");
    ASSERT_NE(texture->GetTexture(), nullptr);
    const int buffer = CVertexBufferManager::GetInstance()->Create(96, 0x142);
    SD3DXFontEntry* entry = CFontManager::GetInstance()->CreateD3DXFont(u"DejaVu Sans");
    ASSERT_NE(entry, nullptr);
    // The entry holds a reference to its font. That one is given up before the pointer is
    // overwritten, and the recording font's initial reference then belongs to the entry.
    entry->font->Release();
    entry->font = new CRecordingFont(&game.log, texture, buffer);

    game.OnLostDevice();
    EXPECT_EQ(texture->GetTexture(), nullptr);
    EXPECT_EQ(CVertexBufferManager::GetInstance()->Get(buffer)->GetBuffer(), nullptr);

    // The vertex buffers come back after the textures: note whether the texture is there yet.
    EXPECT_CALL(device, CreateVertexBuffer(_, _, _, _, _, _))
        .WillRepeatedly([&](UINT length, DWORD, DWORD, D3DPOOL, IDirect3DVertexBuffer9** out, HANDLE*) {
            game.log.push_back(texture->GetTexture() ? "buffer +texture" : "buffer -texture");
            auto* made = new enginetest::FakeVertexBuffer(length);
            // The buffer gets two holders, the mock's list and the caller who receives it through
            // out, and each needs a reference of its own.
            made->AddRef();
            device.vertexBuffers.push_back(made);
            *out = made;
            return D3D_OK;
        });
    EXPECT_EQ(game.OnResetDevice(&device, nullptr), S_OK);
    EXPECT_THAT(game.log, testing::ElementsAre("font lost +texture +buffer", "buffer +texture",
                                               "buffer +texture", "font reset +texture +buffer"))
        << "fonts lose first and reset last; two buffers: the font manager's quad and the test's";
    EXPECT_NE(texture->GetTexture(), nullptr);

    // Destroying the device goes further than losing it: the entry stays registered, but its font
    // is dropped and must be created anew.
    game.OnDestroyDevice();
    EXPECT_EQ(entry->font, nullptr);
    EXPECT_EQ(game.OnCreateDevice(&device, nullptr), S_OK);
    EXPECT_NE(entry->font, nullptr) << "made again for the new device";

    // Gives back what GetTexture and Create handed out, while both managers still exist.
    CTexDic::GetInstance()->Release(texture);
    CVertexBufferManager::GetInstance()->Destroy(buffer);
    // Not left to TearDown, because the mock device and the engine fixture are locals of this body
    // and are gone by the time TearDown runs.
    game.ShutdownEngine();
}

// The strict mock rejects any device call without an expectation, so Clear, BeginScene and
// EndScene are the whole of the device traffic in this frame.
TEST_F(GameInterfaceTest, FrameRenderClearsDrawsInsideTheSceneAndShowsDeferredMessages) {
    testing::StrictMock<enginetest::MockDevice> device;
    game.CreateEngine();
    CTexDic::GetInstance()->DeferMessage(TEXDIC_MESSAGE_CREATE_TEXTURE_FAILED);
    {
        // Fixes the order of the three device calls. Where the game's own Render falls between
        // them is shown by the log instead.
        testing::InSequence order;
        // No rectangles means the whole target is cleared, and a depth of 1.0 is the far end of
        // the range.
        EXPECT_CALL(device, Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x002D32AAu, 1.0f, 0u))
            .WillOnce(Return(D3D_OK));
        EXPECT_CALL(device, BeginScene()).WillOnce([&] {
            game.log.push_back("begin");
            return D3D_OK;
        });
        EXPECT_CALL(device, EndScene()).WillOnce([&] {
            game.log.push_back("end");
            return D3D_OK;
        });
    }
    game.OnFrameRender(&device, 0.0, 0.0f);
    EXPECT_EQ(game.log, (std::vector<std::string>{"begin", "render", "end"}));
    EXPECT_EQ(CTexDic::GetInstance()->GetDeferredMessages(), 0u) << "shown once, after the frame";
}

// EndScene has no expectation, so the strict mock would report it: a scene that did not begin must
// not be ended either. The engine is not created here, so this path runs without its singletons.
TEST_F(GameInterfaceTest, AFailedBeginSceneDrawsNothing) {
    testing::StrictMock<enginetest::MockDevice> device;
    EXPECT_CALL(device, Clear(_, _, _, _, _, _)).WillOnce(Return(D3D_OK));
    EXPECT_CALL(device, BeginScene()).WillOnce(Return(D3DERR_INVALIDCALL));
    game.OnFrameRender(&device, 0.0, 0.0f);
    EXPECT_TRUE(game.log.empty());
}

// One mouse event: the buttons held at that moment and the cursor position.
struct SMouseReport {
    bool left, right;
    i32 x, y;
};

struct SMouseCase {
    const char* name;
    std::vector<SMouseReport> reports;        // all before one step
    std::vector<std::pair<u32, u32>> buttons; // (left, right) seen by each following step
};

// Inherits the teardown, so each case gets a newly made input system with no reports left over.
class GameInterfaceMouseTest : public GameInterfaceTest, public testing::WithParamInterface<SMouseCase> {};

// Button changes wait in a queue and each Update takes one, while the position skips the queue.
// With a press and a release reported before the first step, the first Update sees (1, 0) and the
// second (0, 0), so a quick click is not lost. A third Update finds the queue empty and keeps the
// last state.
TEST_P(GameInterfaceMouseTest, ReportsReachTheMouseState) {
    game.CreateEngine();
    CInputSystem::GetInstance()->Init();
    // The three true flags and the 120 are the same in each report. The checks below look at left,
    // right and position.
    for (const SMouseReport& r : GetParam().reports)
        game.OnMouse(r.left, r.right, true, true, true, 120, r.x, r.y);
    CMouse* mouse = CInputSystem::GetInstance()->GetMouse();
    for (const auto& [left, right] : GetParam().buttons) {
        mouse->Update();
        EXPECT_EQ(mouse->GetCurrent().left, left);
        EXPECT_EQ(mouse->GetCurrent().right, right);
    }
    EXPECT_EQ(mouse->GetCurrent().x, GetParam().reports.back().x) << "the position is taken at once";
    EXPECT_EQ(mouse->GetCurrent().y, GetParam().reports.back().y);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, GameInterfaceMouseTest,
    testing::Values(SMouseCase{"UnchangedButtonsQueueNothing",
                               {{false, false, 10, 20}, {false, false, 30, 40}, {false, false, 50, 60}},
                               {{0, 0}, {0, 0}}},
                    SMouseCase{"QuickPressAndReleaseAreTwoSteps",
                               {{true, false, 5, 5}, {false, false, 6, 6}},
                               {{1, 0}, {0, 0}, {0, 0}}},
                    SMouseCase{
                        "RightButtonAlone", {{false, true, 1, 2}, {false, true, 3, 4}}, {{0, 1}, {0, 1}}}),
    [](const testing::TestParamInfo<SMouseCase>& info) { return std::string(info.param.name); });

// Both key events arrive before the first step: 0x141 is cut to 0x41 and pressed, then 0x41 is
// released. The first Update sees the press and the second the release, as with the mouse.
TEST_F(GameInterfaceTest, KeysAndWindowMessagesReachTheEngine) {
    game.CreateMessageManager();
    game.CreateEngine();
    game.OnKeyboard(0x41, true, true); // before Init: no keyboard to tell
    CInputSystem::GetInstance()->Init();
    CKeyboard* keyboard = CInputSystem::GetInstance()->GetKeyboard();
    game.OnKeyboard(0x141, true, true); // the low byte is the key; Alt plays no part
    game.OnKeyboard(0x41, false, false);
    keyboard->Update();
    EXPECT_TRUE(keyboard->IsPressed(0x41));
    keyboard->Update();
    EXPECT_EQ(keyboard->GetCurrent()[0x41], 0);

    // Both starting values are tried, since MsgProc must leave the caller's flag as it was. The
    // two passes also account for the message count of 2 below.
    for (bool flag : {false, true}) {
        bool noFurtherProcessing = flag;
        EXPECT_EQ(game.MsgProc(nullptr, WM_KEYDOWN, 0x41, 0, &noFurtherProcessing), 0);
        EXPECT_EQ(noFurtherProcessing, flag);
    }
    EXPECT_EQ(CMessageManager::GetInstance()->GetWindowMessageCount(), 2);
}

struct SFormatCase {
    UINT adapter;
    D3DFORMAT backBuffer;
    bool accepted;
};

class GameInterfaceFormatTest : public GameInterfaceTest, public testing::WithParamInterface<SFormatCase> {};

TEST_P(GameInterfaceFormatTest, BackBuffersMustBlend) {
    // All capabilities start at zero. Just the adapter and the device type are filled in.
    D3DCAPS9 caps{};
    caps.AdapterOrdinal = GetParam().adapter;
    caps.DeviceType = D3DDEVTYPE_HAL;
    // The verdict must not depend on windowed or full-screen mode.
    for (bool windowed : {true, false})
        EXPECT_EQ(game.IsDeviceAcceptable(&caps, D3DFMT_X8R8G8B8, GetParam().backBuffer, windowed),
                  GetParam().accepted);
}

// An X8R8G8B8 back buffer passes although it stores no alpha, whereas the depth-stencil format is
// refused. The last case repeats the first on adapter 1 and is refused for the adapter alone.
INSTANTIATE_TEST_SUITE_P(Formats, GameInterfaceFormatTest,
                         testing::Values(SFormatCase{D3DADAPTER_DEFAULT, D3DFMT_A8R8G8B8, true},
                                         SFormatCase{D3DADAPTER_DEFAULT, D3DFMT_X8R8G8B8, true},
                                         SFormatCase{D3DADAPTER_DEFAULT, D3DFMT_D24S8, false},
                                         SFormatCase{1, D3DFMT_A8R8G8B8, false}));

} // namespace
