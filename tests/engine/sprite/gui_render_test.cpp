/*
 * Checks the queue that draws GUI objects in the order they were submitted. Callers submit objects
 * they own, while AddLine makes a line that the queue itself owns for one frame; Render draws both
 * kinds, and EndFrame then empties the queue and destroys the lines. Recorder objects write their
 * tag to a shared log, which shows the order without using the device.
 */
#include "engine/sprite/gui_render.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device/vertex_buffer_manager.h"
#include "engine/sprite/line_2d.h"
#include "tests/engine/device/engine_fixture.h"
#include "tests/engine/sprite/recording_device.h"

using namespace OrvEngine;
using enginetest::EngineFixture;
using enginetest::RecordingDevice;

namespace {

class Recorder : public CObject {
public:
    Recorder(std::vector<int>& log, int tag) : m_log(log), m_tag(tag) {}
    void Draw() override { m_log.push_back(m_tag); }

private:
    // Held by reference, so the log must outlive the recorder; the fixture's log does.
    std::vector<int>& m_log;
    int m_tag;
};

class GuiRenderTest : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the device exists for as long
    // as the engine that holds its address.
    RecordingDevice device;
    EngineFixture engine{&device};
    CGuiRender& queue = *CGuiRender::GetInstance();
    std::vector<int> log;
};

TEST_F(GuiRenderTest, DrawsInSubmissionOrder) {
    Recorder a(log, 1), b(log, 2), c(log, 3);
    queue.Submit(&a);
    // A null object is skipped, so it leaves no gap or entry in the log.
    queue.Submit(nullptr);
    queue.Submit(&b);
    queue.Submit(&c);
    queue.Submit(&a); // queued twice, drawn twice
    queue.Render();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 1}));

    queue.EndFrame();
    log.clear();
    queue.Render();
    EXPECT_TRUE(log.empty());
}

TEST_F(GuiRenderTest, EmptyFrameDrawsNothing) {
    queue.Render();
    EXPECT_EQ(device.draws, 0);
}

TEST_F(GuiRenderTest, LinesLiveOneFrame) {
    Recorder below(log, 1);
    queue.Submit(&below);
    const f32 xy[] = {0, 0, 100, 100};
    queue.AddLine(xy, 2, 0xFFFF0000, -1.0f);
    // The recorder belongs to the test, so the frame objects hold the line alone, while the draw
    // queue holds both.
    ASSERT_EQ(queue.GetFrameObjects().GetCount(), 1);
    ASSERT_EQ(queue.GetDrawQueue().GetCount(), 2);
    auto* line = static_cast<CLine2D*>(queue.GetFrameObjects().GetAt(0));
    EXPECT_EQ(queue.GetDrawQueue().GetAt(1), line);
    EXPECT_EQ(line->GetColor(), 0xFFFF0000u);
    EXPECT_EQ(line->GetPositionPtr()->z, -1.0f);
    // Taken now because EndFrame destroys the line and leaves the pointer dangling.
    const int id = line->GetVertexBufferId();

    queue.Render();
    EXPECT_EQ(log, std::vector<int>{1});
    EXPECT_EQ(device.draws, 1);

    queue.EndFrame();
    EXPECT_EQ(queue.GetDrawQueue().GetCount(), 0);
    EXPECT_EQ(queue.GetFrameObjects().GetCount(), 0);
    // The line is gone with its buffer.
    EXPECT_EQ(CVertexBufferManager::GetInstance()->Get(id)->GetLength(), 0u);
}

} // namespace
