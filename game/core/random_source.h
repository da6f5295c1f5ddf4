// SRandomSource: the Mersenne Twister behind CRand::Draw, with the range its numbers are mapped to.
#pragma once

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/uniform_int.hpp>
#include <boost/random/variate_generator.hpp>

#include "engine/core/types.h"

namespace tq {

struct SRandomSource {
    static constexpr int kLow = 0;
    static constexpr int kHigh = 32767;

    explicit SRandomSource(u32 seed) : generator(boost::mt19937(seed), boost::uniform_int<>(kLow, kHigh)) {}

    boost::variate_generator<boost::mt19937, boost::uniform_int<>> generator;
    int rangeLow = kLow;
    int rangeHigh = kHigh;
};

} // namespace tq
