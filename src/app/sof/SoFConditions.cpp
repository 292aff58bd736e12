/*
 * Maps between the rows of the condition list and fact codes for a port's condition set. Item 0 is
 * always blank. Items 1 to the set's count map to codes by a fixed offset, which is 0 for ordinary
 * ports and CQDOffset for CQD ports, so the three mapping functions agree.
 */
#include "app/sof/SoFConditions.h"

#include "core/EnumNames.h"

namespace laytime {

namespace {

constexpr int LaytimeItems = 11;
constexpr int CQDItems = 3;
/// Item k of a CQD port stands for code k + 41.
constexpr int CQDOffset = 41;

int ItemCount(TConditionSet conditions) {
  return conditions == TConditionSet::CQD ? CQDItems : LaytimeItems;
}

int Offset(TConditionSet conditions) {
  return conditions == TConditionSet::CQD ? CQDOffset : 0;
}

} // namespace

QStringList ConditionItems(TConditionSet conditions) {
  // The blank first entry makes list index k hold item k.
  QStringList items{QString()};
  for (int item = 1; item <= ItemCount(conditions); ++item)
    items.append(
        QString::fromStdString(std::string(FactCodeName(ConditionOfItem(item, conditions)))));
  return items;
}

int ConditionItemOf(TFactCode code, TConditionSet conditions) {
  // On a CQD port, code 43 gives item 43 - 41 = 2. Code 5 gives -36, which is outside 1..3, so the
  // result is 0.
  const int item = static_cast<int>(code) - Offset(conditions);
  return item >= 1 && item <= ItemCount(conditions) ? item : 0;
}

TFactCode ConditionOfItem(int item, TConditionSet conditions) {
  if (item < 1 || item > ItemCount(conditions))
    return TFactCode::undef_tfact;
  // The inverse of ConditionItemOf: item 2 on a CQD port gives code 2 + 41 = 43.
  return static_cast<TFactCode>(item + Offset(conditions));
}

bool IsPartialCondition(TFactCode code) {
  return code == TFactCode::part_tfact || code == TFactCode::alwpart_tfact ||
         code == TFactCode::shpart_tfact || code == TFactCode::PartDetention_Tfact;
}

} // namespace laytime
