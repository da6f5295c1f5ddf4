// TIParamResult: what a screen is handed: its parameters, and where to post its result.
#pragma once

namespace tq::ParamResult {

template <typename SParam, typename SResult>
class TIParamResult {
public:
    virtual ~TIParamResult() = default;
    // Called by the screen, possibly on every update once it is done.
    virtual void OnResult(const SResult& result) = 0;

    SParam param{};
};

} // namespace tq::ParamResult
