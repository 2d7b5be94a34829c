#include "dialog/omm_text.h"

#include <optional>  // std::optional

#include "gp/csv_writer.h"
#include "gp/faults.h"
#include "gp/json_writer.h"
#include "gp/kvn_writer.h"
#include "gp/tle_conversion.h"
#include "gp/xml_writer.h"

base::Outcome<std::string, std::string> OmmText(OmmForm form, std::string_view name,
                                                std::string_view line1, std::string_view line2,
                                                const std::string& creationDate) {
  const base::Outcome<gp::Fault, gp::Record> record = gp::RecordFromTle(name, line1, line2);
  if (record.Failed()) return base::Failure(gp::FaultWords(record.Reason()));
  const gp::MessageDefaults defaults{.creationDate = creationDate};
  std::string text;
  switch (form) {
    case OmmForm::kKvn:
      gp::WriteKvn(record.Result(), defaults, text);
      break;
    case OmmForm::kXml:
      gp::WriteXmlHead(text);
      gp::WriteXmlOmm(record.Result(), defaults, text);
      gp::WriteXmlTail(text);
      break;
    case OmmForm::kJson:
      // An array of one, as CelesTrak gives every query's answer.
      text = "[";
      gp::WriteJsonObject(record.Result(), text);
      text += "]\n";
      break;
    case OmmForm::kCsv:
      gp::WriteCsvHeader(text);
      if (const std::optional<gp::Fault> fault = gp::WriteCsvRow(record.Result(), text)) {
        return base::Failure(gp::FaultWords(*fault));
      }
      break;
  }
  return text;
}
