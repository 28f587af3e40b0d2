#include "execctl/menus.h"

#include <algorithm>

#include "CMN_FILE/text/format.h"
#include "execctl.h"
#include "execctl/menu_name_table.h"
#include "execctl/messages.h"

namespace kiv {
namespace {

struct StandardMenu {
  int kind;
  MenuStart start;
};

constexpr StandardMenu kStandardMenus[] = {
    {EXECCTL_MENU_JOURNAL_ENTRY, {.id = menu::kJournalEntry}},
    {EXECCTL_MENU_SITE_IMPORT, {.id = 52706, .allAddOnsBlock = true}},
    {EXECCTL_MENU_VOUCHER_IMPORT, {.id = 52709, .allAddOnsBlock = true}},
    {EXECCTL_MENU_LEDGER_INQUIRY, {.id = 52204}},
    {EXECCTL_MENU_SITES, {.id = 52113}},
    {EXECCTL_MENU_CASH_FLOW_STATEMENT, {.id = 52215}},
    {EXECCTL_MENU_TRIAL_BALANCE, {.id = 52209}},
    {EXECCTL_MENU_WORK_REPORTS, {.id = 52801}},
    {EXECCTL_MENU_DEPARTMENTS, {.id = 52107}},
    {EXECCTL_MENU_SUB_ACCOUNTS, {.id = 52111}},
    {EXECCTL_MENU_VENDORS, {.id = 52123}},
    {EXECCTL_MENU_CATEGORIES, {.id = 52116}},
};

}  // namespace

std::optional<MenuStart> FindStandardStart(int kind) {
  const StandardMenu* found = std::ranges::find(kStandardMenus, kind, &StandardMenu::kind);
  if (found == std::end(kStandardMenus)) return std::nullopt;
  return found->start;
}

std::string FormatMenuName(std::int32_t id, const ItemLabels& labels) {
  const std::span<const MenuName> names = MenuNameTable();
  const auto name = std::ranges::find(names, id, &MenuName::id);
  if (name == names.end()) return messages::kUnknownMenu;
  if (!name->label) return name->text;
  const auto label = labels.find(*name->label);
  return Format(name->text, label == labels.end() ? "" : label->second.c_str());
}

}  // namespace kiv
