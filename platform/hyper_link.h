#pragma once
// A label that shows a web address as a link and opens it in the default browser when clicked.

#include <QLabel>  // QLabel
#include <QUrl>    // QUrl

class QMouseEvent;

namespace platform {

class CHyperLink final : public QLabel {
  Q_OBJECT

 public:
  explicit CHyperLink(QWidget* parent = nullptr);

  // The address to open; the label shows it and names it in its tooltip.
  void SetURL(const QString& address);
  QUrl GetURL() const { return m_url; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QUrl m_url;
};

}  // namespace platform
