// Test set-up for the game shell: the widgets' fixture (window, software device, engine singletons)
// with the program's own embedded main archive in the file dictionary, its English texts, this
// machine's default fonts and the shell queue. Screens post into a ResultRecorder.
#pragma once

#include <vector>

#include "game/param_result/ti_param_result.h"
#include "tests/engine/dialog/ui_fixture.h"

namespace shelltest {

class ShellFixture {
public:
    ShellFixture();
    ~ShellFixture();
    ShellFixture(const ShellFixture&) = delete;
    ShellFixture& operator=(const ShellFixture&) = delete;

    bool Ready() const;
    // A press and a release at (x, y), one step each.
    void Click(i32 x, i32 y);
    void Step() { ui.Step(m_mouseX, m_mouseY, false); }

    uitest::UiFixture ui;

private:
    i32 m_mouseX = 0;
    i32 m_mouseY = 0;
};

template <typename SParam, typename SResult>
class ResultRecorder : public tq::ParamResult::TIParamResult<SParam, SResult> {
public:
    void OnResult(const SResult& result) override { results.push_back(result); }
    std::vector<SResult> results;
};

} // namespace shelltest
