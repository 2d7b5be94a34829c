#pragma once
// A dialog template as data: the caption, the size and the controls, each placed in dialog
// units. The dialog base builds its window from one of these.

#include <algorithm>    // std::ranges::any_of, std::ranges::all_of
#include <span>         // std::span
#include <string_view>  // std::string_view

namespace platform {

// What a control of a template is; each kind becomes one widget class of the layer.
enum class ControlKind {
  kDefaultButton,  // pressed by Enter anywhere in the dialog
  kPushButton,
  kStaticText,     // left-aligned text, wrapped within its box
  kPanel,          // a static text that the dialog paints over
  kMultiLineEdit,  // no word wrap, scrolls horizontally
  kNumberEdit,     // right-aligned, digits only when typed
  kUpDown,         // steps its buddy, the control before it, and sits at the buddy's right
  kHyperLink,
  kIcon,  // the program's icon
};

// One control. Texts are UTF-8. The accessible name is what assistive technology calls the
// control, in the words of the label beside it; empty for labels, which say it themselves.
// `label` is the text of the static text that labels the control, if one does: screen readers
// read the two together.
struct DialogControl {
  int id;
  ControlKind kind;
  std::string_view text;
  int x;
  int y;
  int cx;
  int cy;
  std::string_view accessibleName = {};
  std::string_view label = {};
};

// Whether every label that a control names is a static text of `controls`.
constexpr bool LabelsAreInTemplate(std::span<const DialogControl> controls) {
  return std::ranges::all_of(controls, [controls](const DialogControl& control) {
    return control.label.empty() ||
           std::ranges::any_of(controls, [&control](const DialogControl& label) {
             return label.kind == ControlKind::kStaticText && label.text == control.label;
           });
  });
}

struct DialogTemplate {
  std::string_view caption;
  int cx;  // client area, in dialog units
  int cy;
  std::span<const DialogControl> controls;  // in tab order
};

}  // namespace platform
