#pragma once
// Watches for message boxes while a test types and clicks: each one that opens is read (title,
// text, icon, buttons, text format) and confirmed with a real click on its OK button.

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

struct TSeenMessageBox {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
    Qt::TextFormat Format;
    Qt::WindowModality Modality;
};

class TMessageBoxWatcher : public QObject {
    Q_OBJECT

public:
    TMessageBoxWatcher();

    const QList<TSeenMessageBox>& Seen() const noexcept { return seen_; }
    /// The texts of the boxes seen so far.
    QStringList Texts() const;
    void Clear() { seen_.clear(); }

private:
    void Poll();

    QTimer timer_;
    QList<TSeenMessageBox> seen_;
};
