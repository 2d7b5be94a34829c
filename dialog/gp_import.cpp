#include "dialog/gp_import.h"

#include <string_view>  // std::u16string_view

#include "gp/first_set.h"

namespace {

// GP data shows its form in its first characters; a text of megabytes is not converted whole
// only to learn that it is none.
constexpr std::size_t kFormSample = 4096;

}  // namespace

CGpImport ImportGpText(const platform::CString& text) {
  const std::u16string_view sample = text.View().substr(0, kFormSample);
  const gp::TextForm form = gp::RecogniseForm(platform::CString(sample).ToUtf8());
  if (form == gp::TextForm::kOther) return {};
  const gp::FirstSet first = gp::ReadFirstSet(text.ToUtf8(), form);
  CGpImport import{.gpData = true, .set = {}, .records = first.records, .failure = {}};
  if (first.set.Failed()) {
    import.failure = first.set.Reason();
  } else {
    const gp::TleText& set = first.set.Result();
    import.set = platform::CString::FromUtf8(set.name + "\r\n" + set.line1 + "\r\n" + set.line2);
  }
  return import;
}
