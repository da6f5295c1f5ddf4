// TParamResult: a TIParamResult that hands each posted result at once to a member function of its
// context. Embedded in its owner, which sets the parameters, the context and the function.
#pragma once

#include "game/param_result/ti_param_result.h"

namespace tq::ParamResult {

template <typename SParam, typename SResult, typename Context,
          typename Handler = void (Context::*)(const SResult&)>
class TParamResult : public TIParamResult<SParam, SResult> {
public:
    TParamResult() = default;
    TParamResult(Context* context, Handler handler) : m_context(context), m_handler(handler) {}

    void Bind(Context* context, Handler handler) {
        m_context = context;
        m_handler = handler;
    }

    void OnResult(const SResult& result) override {
        if (m_context && m_handler)
            (m_context->*m_handler)(result);
    }

private:
    Context* m_context = nullptr;
    Handler m_handler = nullptr;
};

} // namespace tq::ParamResult
