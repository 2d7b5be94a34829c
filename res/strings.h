#pragma once
// Words of the dialogs that are not part of a template: the About menu item and line, the help
// text, the documentation link and the messages about it and about GP data. UTF-8. (The words
// of a fault are the core's; those of a failed save or exchange, the platform layer's.)

#include <array>        // std::array
#include <string_view>  // std::string_view

namespace res {

// The menu item that opens the About box.
inline constexpr std::string_view kAboutMenuText = "&About Quorvel...";

// The About box's line under the program's name and version.
inline constexpr std::string_view kAboutSecondLine = "Checks NORAD two-line element sets.";

// The help text under the fictive number, three sentences shown as one run of text.
inline constexpr std::array<std::string_view, 3> kHelpSentences{
    "The debug rectangle shows wrong position of each space, comma and dot as described in "
    "the TLE definition..",
    "Bugs are marked with yellow color and can be corrected mostly by adding and removing "
    "spaces or adding two commas etc.",
    "The template data of AO91 shows valid positions for each character.These are very "
    "helpful for comparison with edited data.",
};

// The web page that documents the element-set format: "https://", a host that the settings
// may change, and a fixed path.
inline constexpr std::string_view kDocScheme = "https://";
inline constexpr std::string_view kDefaultDocHost = "celestrak.org";
inline constexpr std::string_view kDocPath = "/NORAD/documentation/tle-fmt.asp";
// The link's text in the main dialog's template: the address on the default host.
inline constexpr std::string_view kDefaultDocAddress =
    "https://celestrak.org/NORAD/documentation/tle-fmt.asp";
static_assert(
    kDefaultDocAddress.size() == kDocScheme.size() + kDefaultDocHost.size() + kDocPath.size() &&
    kDefaultDocAddress.starts_with(kDocScheme) && kDefaultDocAddress.ends_with(kDocPath) &&
    kDefaultDocAddress.substr(kDocScheme.size(), kDefaultDocHost.size()) == kDefaultDocHost);

// Said when no web browser opens the link; the link's address follows it.
inline constexpr std::string_view kNoBrowserMessage =
    "No web browser could be started to open the link.\n\nIts address, to copy into a "
    "browser:\n";

// Said when "Clipboard" or a dropped file brings GP data whose first record gives no element
// set; the converter's reason follows it.
inline constexpr std::string_view kNoSetFromGpData =
    "No two-line element set can be made of this GP data:\n";

// Under the element-set box, after GP data of several records: "first of 12 records".
inline constexpr std::string_view kFirstOfRecordsHead = "first of ";
inline constexpr std::string_view kFirstOfRecordsTail = " records";

// The element-set box's context menu: the submenu that copies the set as GP data, and its
// entries, one for each form.
inline constexpr std::string_view kCopyAsOmmText = "Copy as &OMM";
inline constexpr std::string_view kCopyAsKvnText = "&KVN";
inline constexpr std::string_view kCopyAsXmlText = "&XML";
inline constexpr std::string_view kCopyAsJsonText = "&JSON";
inline constexpr std::string_view kCopyAsCsvText = "&CSV";

// Said when the set in the box cannot be written as GP data; the converter's reason follows.
inline constexpr std::string_view kNoOmmFromSet =
    "The element set cannot be copied as an orbit mean-elements message:\n";
// Said when another program holds the clipboard and the copy cannot go there.
inline constexpr std::string_view kClipboardBusy =
    "The clipboard is held by another program; nothing was copied.";

// Said of a file dropped on the dialog that is not taken: the head, the file's path, the tail.
inline constexpr std::string_view kDropHead = "The file \"";
inline constexpr std::string_view kDropTooLarge =
    "\" is over 4 MB, too large to be a few element sets or GP records.";
inline constexpr std::string_view kDropNotText = "\" is not text.";
inline constexpr std::string_view kDropUnreadable = "\" cannot be read.";

}  // namespace res
