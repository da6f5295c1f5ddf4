/*
 * Checks the link between a screen and its owner: the screen reads parameters and posts results
 * through an interface, and the link forwards each post to a member function of the bound object.
 * A link may also be unbound or absent, and then a post has no effect. The link does not filter
 * repeats, so the receiver has to expect them.
 */
#include "game/param_result/t_param_result.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/param_result/screen_records.h"
#include "game/param_result/t_context_mix_in.h"

namespace {

using tq::TrialIntroduction::Dialog::SParam;
using tq::TrialIntroduction::Dialog::SResult;

class Context : public tq::ParamResult::TContextMixIn<SParam, SResult, Context> {
public:
    void OnResult(const SResult& result) {
        // The address shows that the posted record itself arrives, not a copy. The value is copied
        // as well, since a posted temporary is gone by the time the test compares.
        posted.push_back(&result);
        values.push_back(result.nextScene);
    }

    Link link{this, &Context::OnResult};
    std::vector<const SResult*> posted;
    std::vector<int> values;
};

// A screen that reads its parameters and posts through the interface only.
void RunScreen(tq::ParamResult::TIParamResult<SParam, SResult>* link, const SResult& result, int posts) {
    for (int i = 0; i < posts; ++i)
        if (link)
            link->OnResult(result);
}

TEST(ParamResult, EachPostReachesTheBoundFunctionOnceWithThePostedRecord) {
    Context context;
    context.link.param.unused = 7;
    // Parameters written on the concrete link must be visible through its interface.
    const tq::ParamResult::TIParamResult<SParam, SResult>& seen = context.link;
    EXPECT_EQ(seen.param.unused, 7);

    const SResult result{3};
    RunScreen(&context.link, result, 1);
    ASSERT_EQ(context.posted.size(), 1u);
    EXPECT_EQ(context.posted[0], &result);

    // Screens post again on every update once done.
    RunScreen(&context.link, result, 2);
    // One post and then two more make three calls.
    EXPECT_EQ(context.values, (std::vector<int>{3, 3, 3}));
}

TEST(ParamResult, AnUnboundLinkOrNoLinkPostsNothing) {
    Context context;
    tq::ParamResult::TParamResult<SParam, SResult, Context> unbound;
    RunScreen(&unbound, SResult{1}, 1);
    RunScreen(nullptr, SResult{1}, 1);
    EXPECT_TRUE(context.posted.empty());

    // Binding works after construction too; the 1 posted earlier is dropped, not kept for later,
    // so only the 2 arrives.
    unbound.Bind(&context, &Context::OnResult);
    RunScreen(&unbound, SResult{2}, 1);
    EXPECT_EQ(context.values, std::vector<int>{2});
}

TEST(ParamResult, SceneRecordsStartAtZero) {
    // Deliberately without an initialiser, so the zeros have to come from the type itself.
    const tq::MiniGame::Dialog::SParam miniGame;
    EXPECT_EQ(miniGame.mode, 0);
    EXPECT_EQ(miniGame.gameIds[2], 0);
    EXPECT_EQ(miniGame.repeatCount, 0);
    EXPECT_EQ(tq::TrialDemoTitle::Dialog::SParam{}.values[1], 0);
}

} // namespace
