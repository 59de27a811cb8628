/*
 * Looks design codes up in kDesignCodeTexts, which is indexed from code 1, and gives empty text
 * for any code outside the table.
 */
#include "project/core/design_code_texts.h"

namespace {

const DesignCodeTexts* TextsOf(int designCode) {
  if (designCode < kWorkingLoad || designCode > kEc7Malaysia) return nullptr;
  // Code 1 is index 0.
  return &kDesignCodeTexts[designCode - 1];
}

}  // namespace

std::string DesignCodeName(int designCode) {
  const DesignCodeTexts* t = TextsOf(designCode);
  return t ? t->name : "";
}

std::string DesignCodeSuffix(int designCode) {
  const DesignCodeTexts* t = TextsOf(designCode);
  // Code 5 gives " - (AS 2159-2009) ".
  return t ? std::string(" - (") + t->name + ") " : "";
}
