/*
 * Sets one program setting from a name and a text. SetProgramSettingText hands a TSettingAssigner
 * to VisitProgramSettings, which calls its Integer, Boolean, Text or Real for each setting. Only
 * the call whose name equals the given one parses and checks the text, assigns the field and
 * records that the name was found. A bad text throws ESettingTextError from inside the visit. A
 * name that no call matched throws after it.
 */
#include "app/session/SettingText.h"

#include "app/session/ProgramSettingsTable.h"
#include "core/TextUtil.h"

#include <charconv>
#include <optional>

namespace laytime {

namespace {

// The whole text must be a number: from_chars skips no blanks and takes no plus sign, so callers
// trim first. An empty text, trailing letters ("12a") or a value beyond long long give nothing.
std::optional<long long> ParseWhole(std::string_view text) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

// Shortens the six decimals of to_string for messages: 0.5 gives "0.500000", then "0.5". 2.0 loses
// its zeros and then the dot, giving "2". The point stops the stripping, so 100.0 stays "100".
std::string NumberText(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.')
    text.pop_back();
  return text;
}

/// Sets the one setting of the given name from its text; remembers whether it found it.
class TSettingAssigner {
public:
  TSettingAssigner(std::string_view name, std::string_view value) : FName(name), FValue(value) {}

  template <class T>
  void Integer(const std::string& name, T& field, long long low, long long high) {
    if (!Matches(name))
      return;
    const std::optional<long long> number = ParseWhole(Trim(FValue));
    if (!number || *number < low || *number > high)
      throw ESettingTextError("setting " + name + ": \"" + FValue + "\" is not a whole number of " +
                              std::to_string(low) + ".." + std::to_string(high));
    SetWholeSetting(field, *number);
  }

  void Boolean(const std::string& name, bool& field) {
    if (!Matches(name))
      return;
    const std::string_view trimmed = Trim(FValue);
    // Only these four texts are taken after trimming; "TRUE" or "2" throw.
    if (trimmed == "1" || trimmed == "true")
      field = true;
    else if (trimmed == "0" || trimmed == "false")
      field = false;
    else
      throw ESettingTextError("setting " + name + ": \"" + FValue +
                              "\" is not 0, 1, false or true");
  }

  void Text(const std::string& name, std::string& field) {
    if (Matches(name))
      field = FValue;
  }

  void Real(const std::string& name, double& field, double low, double high) {
    if (!Matches(name))
      return;
    double number = 0.0;
    const std::string_view trimmed = Trim(FValue);
    const auto [end, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    // !(number > 0.0) also turns away zero, negatives and a NaN before the range is checked.
    if (ec != std::errc() || end != trimmed.data() + trimmed.size() || !(number > 0.0))
      throw ESettingTextError("setting " + name + ": \"" + FValue + "\" is not a positive number");
    // The store would not read back a value outside the range, so it is not taken either.
    if (number < low)
      throw ESettingTextError("setting " + name + ": \"" + FValue + "\" is less than " +
                              NumberText(low));
    if (number > high)
      throw ESettingTextError("setting " + name + ": \"" + FValue + "\" is more than " +
                              NumberText(high));
    field = number;
  }

  bool Found() const { return FFound; }

private:
  bool Matches(const std::string& name) {
    if (name != FName)
      return false;
    FFound = true;
    return true;
  }

  std::string FName;
  std::string FValue;
  bool FFound = false;
};

} // namespace

void SetProgramSettingText(TProgramSettings& settings, std::string_view name,
                           std::string_view value) {
  TSettingAssigner assigner(name, value);
  VisitProgramSettings(settings, assigner);
  if (!assigner.Found())
    throw ESettingTextError("unknown setting \"" + std::string(name) + "\"");
}

} // namespace laytime
