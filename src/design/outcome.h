#pragma once
// What a design step returns when its formula has no defined value: a reason, never a text.
// The pages map each reason to the message they show (pages/refusals.cpp).
#include <exception>

namespace daimo::design {

enum class Undefined {
    InputNotFinite, // an input is inf or nan
    Overflow,       // an intermediate or a result beyond double range
    ZeroEs,         // Es = 0
    ZeroStrain,     // Es·εcu = 0
    ZeroXiDenominator,
    ZeroFc,
    ZeroAlpha1,
    ZeroWidth,
    ZeroBlock, // α1·fc·b = 0
    ZeroFy,
    ZeroSpacing,
    ZeroDepth,  // h0 = 0
    NoDepth,    // h0 < 0: the cover is deeper than the section
    ZeroHeight, // h = 0
    ZeroSteel,  // As = 0
    ZeroStress, // σsk = 0
};

class Refusal : public std::exception {
public:
    explicit Refusal(Undefined why) : why_(why) {}
    Undefined why() const { return why_; }
    const char* what() const noexcept override { return "design step refused"; }

private:
    Undefined why_;
};

[[noreturn]] inline void refuse(Undefined why) {
    throw Refusal(why);
}

} // namespace daimo::design
