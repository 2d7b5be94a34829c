#pragma once
// What a click on a link does: the address opens in the default browser or, where none can be
// started, a message says so and gives the address to copy.

namespace platform {
class CDialog;
class CHyperLink;
}  // namespace platform

void OpenLinkOrGiveAddress(const platform::CDialog& owner, const platform::CHyperLink& link);
