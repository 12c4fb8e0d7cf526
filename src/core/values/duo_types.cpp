/*
 * Implements the random draws, blending, rescaling, arithmetic, texts and storage of the pair
 * types. Integer pairs do their arithmetic in floating point and come back by truncation, or by
 * rounding in Lerp. One template stands behind all the Transfer overloads, so the pairs share one
 * stored form.
 */
#include "core/values/duo_types.h"

#include <fmt/format.h>

#include "engine/scene/random.h"
#include "engine/storage/record.h"

namespace Corvane {

namespace {

// One decimal, a half going away from zero.
std::string OneDecimal(double value) {
    // Formatting alone would round an exact half to the even digit: 0.25 would print as 0.2, but
    // is 0.3 here.
    return fmt::format("{:.1f}", std::round(value * 10.0) / 10.0);
}

std::string VectorText(Vector3 vector) {
    return fmt::format("({}, {}, {})", OneDecimal(vector.x), OneDecimal(vector.y), OneDecimal(vector.z));
}

// Both ends are clamped and rounded to bytes before the blend, and the result is cut to a whole
// step. From 0 to 1 at 0.5, 127.5 becomes 127, which gives 127/255.
float LerpChannel(float from, float to, float state) {
    const auto toByte = [](float channel) { return std::round(Clamp01(channel) * 255.0f); };
    return std::trunc(Lerp(toByte(from), toByte(to), state)) / 255.0f;
}

template <class Duo>
void TransferDuo(Archive& archive, Duo& duo) {
    // Works on a copy, so writing leaves the duo untouched. Reading a single number fills the
    // first value and repeats it as the second.
    std::pair values{duo.firstValue, duo.secondValue};
    if (archive.IsNumber()) {
        Transfer(archive, values.first);
        values.second = values.first;
    } else {
        Transfer(archive, values);
    }
    if (archive.IsReading()) duo = Duo(values.first, values.second);
}

}  // namespace

float DuoFloat::Random() const {
    return ::Random::Range(firstValue, secondValue);
}

float DuoFloat::Remap(float value, DuoFloat inMinMax, DuoFloat outMinMax) {
    const float outSpan = outMinMax.secondValue - outMinMax.firstValue;
    const float inSpan = inMinMax.secondValue - inMinMax.firstValue;
    // Carrying 5 from 0..10 into 100..200 gives 100 + 5 * 100 / 10 = 150. The input range needs
    // two different ends, because its span is the divisor.
    return outMinMax.firstValue + (value - inMinMax.firstValue) * outSpan / inSpan;
}

DuoFloat DuoFloat::Remap(DuoFloat value, DuoFloat inMin, DuoFloat inMax, DuoFloat outMin, DuoFloat outMax) {
    return outMin + (value - inMin) * (outMax - outMin) / (inMax - inMin);
}

std::string DuoFloat::ToString() const {
    return DuoDouble(firstValue, secondValue).ToString();
}

int DuoInt::Random() const {
    // The integer Range leaves out its upper end, so one is added: a pair of 1 and 3 asks for 1 up
    // to but not including 4. The saturating add keeps the largest int from overflowing.
    return ::Random::Range(firstValue, SaturatingAdd(secondValue, 1));
}

int DuoInt::Lerp(float t) const {
    return Clamp(RoundToInt(ToDuoFloat().Lerp(t)));
}

DuoInt DuoInt::operator*(DuoInt other) const {
    // Multiplying as double avoids int overflow, which is undefined behaviour.
    return {TruncateToInt(static_cast<double>(firstValue) * other.firstValue),
            TruncateToInt(static_cast<double>(secondValue) * other.secondValue)};
}

DuoInt DuoInt::operator/(DuoInt other) const {
    // Both divisors are checked up front, since dividing doubles by zero would give infinity or
    // NaN instead of an error.
    if (other.firstValue == 0 || other.secondValue == 0) throw std::domain_error("A DuoInt was divided by zero.");
    return {TruncateToInt(static_cast<double>(firstValue) / other.firstValue),
            TruncateToInt(static_cast<double>(secondValue) / other.secondValue)};
}

DuoInt DuoInt::operator*(float factor) const {
    const DuoFloat product = ToDuoFloat() * factor;
    return {TruncateToInt(product.firstValue), TruncateToInt(product.secondValue)};
}

DuoInt DuoInt::operator/(float divisor) const {
    const DuoFloat quotient = ToDuoFloat() / divisor;
    return {TruncateToInt(quotient.firstValue), TruncateToInt(quotient.secondValue)};
}

std::string DuoInt::ToString() const {
    return fmt::format("({}, {})", firstValue, secondValue);
}

double DuoDouble::Random() const {
    // Seeded once, on the first call, and then shared by all DuoDouble draws, which from there on
    // take nothing from the common generator.
    static RandomStream stream(::Random::Bits());
    const double unit = static_cast<double>(stream.Bits() >> 11U) * 0x1.0p-53;  // the 53 bits that a double holds
    // The unit is at least 0 and below 1; at 0.25, a pair of 2 and 6 gives 3.
    return firstValue + unit * (secondValue - firstValue);
}

std::string DuoDouble::ToString() const {
    return fmt::format("({}, {})", OneDecimal(firstValue), OneDecimal(secondValue));
}

Vector3 DuoVector3::Random() const {
    Vector3 drawn = kZero;
    for (int axis = 0; axis < 3; ++axis) drawn[axis] = ::Random::Range(firstValue[axis], secondValue[axis]);
    return drawn;
}

std::string DuoVector3::ToString() const {
    return fmt::format("[{}, {}]", VectorText(firstValue), VectorText(secondValue));
}

Color DuoColor::Lerp(float state) const {
    return {LerpChannel(firstValue.r, secondValue.r, state), LerpChannel(firstValue.g, secondValue.g, state),
            LerpChannel(firstValue.b, secondValue.b, state), LerpChannel(firstValue.a, secondValue.a, state)};
}

Color DuoColor::RandomBetween() const {
    return Lerp(Random::Value());
}

int DuoTypesExtensions::Range(DuoInt range) {
    // The end is passed on as it is, so a pair of 1 and 3 gives 1 or 2.
    return Random::Range(range.firstValue, range.secondValue);
}

float DuoTypesExtensions::Range(DuoFloat range) {
    return range.Random();
}

void Transfer(Archive& archive, DuoInt& duo) {
    TransferDuo(archive, duo);
}
void Transfer(Archive& archive, DuoFloat& duo) {
    TransferDuo(archive, duo);
}
void Transfer(Archive& archive, DuoDouble& duo) {
    TransferDuo(archive, duo);
}
void Transfer(Archive& archive, DuoVector3& duo) {
    TransferDuo(archive, duo);
}
void Transfer(Archive& archive, DuoColor& duo) {
    TransferDuo(archive, duo);
}

}  // namespace Corvane
