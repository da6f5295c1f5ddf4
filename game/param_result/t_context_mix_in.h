// TContextMixIn: the base of every class that receives a screen's results; it names the screen's
// records for its derived class.
#pragma once

#include "game/param_result/t_param_result.h"

namespace tq::ParamResult {

template <typename SParam, typename SResult, typename Context>
class TContextMixIn {
protected:
    using Param = SParam;
    using Result = SResult;
    using Link = TParamResult<SParam, SResult, Context>;
};

} // namespace tq::ParamResult
