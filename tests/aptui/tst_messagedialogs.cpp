// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/hintbox.h"
#include "aptui/tipdialog.h"
#include "aptui/warningdialog.h"
#include "nextmodal.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>

#include <functional>

namespace
{

// Returns nullptr when no child of type T has that object name.
template <typename T> T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

void clickChild(QWidget* parent, const char* name)
{
    auto* button = child<QAbstractButton>(parent, name);
    // On failure QVERIFY2 records the name and returns from this helper only, so the click is
    // skipped.
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Resource data in the format rcc writes (version 1): a chain of folders down to one file.
class InMemoryResource
{
public:
    InMemoryResource(const QString& path, const QByteArray& content)
    {
        // mid(2) removes the leading ":/". The remaining parts are folders, except the last, which
        // is the file.
        const QStringList parts = path.mid(2).split('/');
        QByteArray tree, names;
        // Node 0 is the root folder, with one child at node 1.
        appendNode(tree, 0, 0x02, 1, 1); // root folder
        for (int i = 0; i < parts.size(); ++i) {
            const bool isFile = i == parts.size() - 1;
            // Each name's offset into the names block is taken before the name is appended.
            const int nameOffset = names.size();
            appendName(names, parts[i]);
            if (isFile)
                appendNode(tree, nameOffset, 0, QLocale::AnyTerritory, QLocale::C, 0);
            else
                appendNode(tree, nameOffset, 0x02, 1, i + 2);
        }
        QByteArray payload;
        // The payload is a 4-byte big-endian length followed by the content.
        appendInt(payload, content.size());
        payload += content;

        // The 20 bytes are the "qres" magic plus four 4-byte fields: version, then the offsets of
        // the tree, the payload and the names.
        const int headerSize = 20;
        m_data = "qres";
        appendInt(m_data, 1);
        appendInt(m_data, headerSize);
        appendInt(m_data, headerSize + tree.size());
        appendInt(m_data, headerSize + tree.size() + payload.size());
        // The blocks follow in the same order as the offsets written above.
        m_data += tree + payload + names;
        // The registration points into m_data, so m_data must stay alive and unchanged until the
        // destructor unregisters it.
        m_registered =
            QResource::registerResource(reinterpret_cast<const uchar*>(m_data.constData()));
    }
    ~InMemoryResource()
    {
        if (m_registered)
            QResource::unregisterResource(reinterpret_cast<const uchar*>(m_data.constData()));
    }
    // The registration belongs to this object's own buffer, so the object is neither copied nor
    // assigned.
    InMemoryResource(const InMemoryResource&) = delete;
    InMemoryResource& operator=(const InMemoryResource&) = delete;

private:
    static void appendInt(QByteArray& out, quint32 value)
    {
        out += QByteArray(4, '\0');
        qToBigEndian(value, out.data() + out.size() - 4);
    }
    static void appendShort(QByteArray& out, quint16 value)
    {
        out += QByteArray(2, '\0');
        qToBigEndian(value, out.data() + out.size() - 2);
    }
    // A negative c picks the folder layout. A file always passes a data offset of zero or more.
    static void appendNode(QByteArray& tree, int nameOffset, int flags, int a, int b, int c = -1)
    {
        appendInt(tree, nameOffset);
        appendShort(tree, flags);
        if (c < 0) { // folder: child count, first child
            appendInt(tree, a);
            appendInt(tree, b);
        } else { // file: territory, language, data offset
            appendShort(tree, a);
            appendShort(tree, b);
            appendInt(tree, c);
        }
    }
    static void appendName(QByteArray& names, const QString& name)
    {
        quint32 hash = 0; // the resource system's own name hash
        for (QChar ch : name) {
            hash = (hash << 4) + ch.unicode();
            hash ^= (hash & 0xf0000000) >> 23;
            hash &= 0x0fffffff;
        }
        // A name is stored as its length in UTF-16 units, then its hash, then each unit
        // big-endian.
        appendShort(names, name.size());
        appendInt(names, hash);
        for (QChar ch : name)
            appendShort(names, ch.unicode());
    }

    QByteArray m_data;
    bool m_registered = false;
};

// An 8 x 5 red image saved as PNG bytes, used later as the icon content.
QByteArray smallPng()
{
    QImage image(8, 5, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QPixmap warningPicture(QWidget* dialog)
{
    return child<QLabel>(dialog, "m_labelWarnPicture")->pixmap();
}

} // namespace

class TestMessageDialogs : public QObject
{
    Q_OBJECT
private slots:
    void tipDialogAnswers_data();
    void tipDialogAnswers();
    void hintBox_data();
    void hintBox();
    void warningIcons_data();
    void warningIcons();
    void warningWithoutSkinOnlyLosesThePicture();
    void warningCloseButton();
    void showWarning_data();
    void showWarning();
};

void TestMessageDialogs::tipDialogAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    QTest::newRow("confirm") << "btnConfirm" << 1;
    QTest::newRow("cancel") << "btnCancel" << 0;
    QTest::newRow("title close") << "btnClose" << 0;
}

void TestMessageDialogs::tipDialogAnswers()
{
    QFETCH(QString, button);
    QFETCH(int, expected);
    NM_Kestrel::TipDialog dialog(nullptr);
    dialog.resize(350, 220);
    dialog.setTitle("Exit");
    dialog.setText("Exit the Kestrel software?");
    QCOMPARE(child<QLabel>(&dialog, "m_labelTip")->text(), "Exit the Kestrel software?");
    // The question replaces the frame's default label.
    QVERIFY(!child<QLabel>(&dialog, "m_labelNULL"));
    for (const char* hidden : {"btnApp", "btnOption", "btnMin", "btnMax"})
        QVERIFY2(child<QToolButton>(&dialog, hidden)->isHidden(), hidden);

    // -2 differs from both possible answers, so a result that was never set is caught.
    int result = -2;
    // whileModal gets the click to perform on the dialog and the blocking exec() call. Its result
    // must be true for the test to go on.
    QVERIFY(whileModal([&](QDialog* d) { clickChild(d, qPrintable(button)); },
                       [&] { result = dialog.exec(); }));
    QCOMPARE(result, expected);
    QCOMPARE(dialog.windowTitle(), "Exit");
}

void TestMessageDialogs::hintBox_data()
{
    QTest::addColumn<NM_Kestrel::HintButtons>("buttons");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("expected");

    using NM_Kestrel::HintButtons;
    // Each row sets which buttons show, the fixed size, the object name, the button pressed and
    // the exec() result that press should give.
    QTest::newRow("notice") << HintButtons::CloseOnly << QSize(350, 220) << "APP_WARNINGDLG"
                            << "btnClose" << 0;
    QTest::newRow("acknowledged") << HintButtons::Confirm << QSize(350, 220) << "Hint"
                                  << "btnConfirm" << 1;
    QTest::newRow("question") << HintButtons::ConfirmAndCancel << QSize(400, 256)
                              << "APP_WARNINGDLG"
                              << "btnCancel" << 0;
}

void TestMessageDialogs::hintBox()
{
    QFETCH(NM_Kestrel::HintButtons, buttons);
    QFETCH(QSize, size);
    QFETCH(QString, objectName);
    QFETCH(QString, press);
    QFETCH(int, expected);

    const auto box = NM_Kestrel::createHintBox("No user manual found.", size, buttons, objectName);
    // The box is created without a parent and is used through get() and ->.
    QVERIFY(!box->parent());
    QCOMPARE(box->objectName(), objectName);
    QCOMPARE(box->windowTitle(), "Hint");
    QCOMPARE(child<QLabel>(box.get(), "labelTitle")->text(), "Hint");
    QCOMPARE(child<QLabel>(box.get(), "m_labelNULL")->text(), "No user manual found.");
    QCOMPARE(box->minimumSize(), size);
    QCOMPARE(box->maximumSize(), size);

    // Confirm shows for every choice except CloseOnly, cancel shows only with ConfirmAndCancel,
    // and close always shows.
    const bool confirm = buttons != NM_Kestrel::HintButtons::CloseOnly;
    const bool cancel = buttons == NM_Kestrel::HintButtons::ConfirmAndCancel;
    QCOMPARE(child<QWidget>(box.get(), "m_BaseDialogBottom")->isHidden(), !confirm);
    QCOMPARE(child<QPushButton>(box.get(), "btnConfirm")->isHidden(), !confirm);
    QCOMPARE(child<QPushButton>(box.get(), "btnCancel")->isHidden(), !cancel);
    QVERIFY(!child<QToolButton>(box.get(), "btnClose")->isHidden());
    for (const char* hidden : {"btnApp", "btnOption", "btnMin", "btnMax"})
        QVERIFY2(child<QToolButton>(box.get(), hidden)->isHidden(), hidden);

    int result = -2;
    QVERIFY(whileModal([&](QDialog* d) { clickChild(d, qPrintable(press)); },
                       [&] { result = box->exec(); }));
    QCOMPARE(result, expected);
}

void TestMessageDialogs::warningIcons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("iconName");
    QTest::newRow("success") << 0 << "icon_alert_ok_large.png";
    QTest::newRow("information") << 1 << "icon_alert_info_large.png";
    QTest::newRow("error") << 2 << "icon_alert_error_large.png";
    // Kind 3 and negative kinds have no icon path.
    QTest::newRow("no icon") << 3 << QString();
    QTest::newRow("negative kind") << -1 << QString();
}

void TestMessageDialogs::warningIcons()
{
    QFETCH(int, kind);
    QFETCH(QString, iconName);
    const QString folder = ":/CommonSkin/QuillTool/Images/QuillTool/TipDialog/";
    const QString path = NM_Kestrel::WarningDialog::iconPath(kind);
    QCOMPARE(path, iconName.isEmpty() ? QString() : folder + iconName);

    // Stand in for the skin with the one icon of this kind (or the success icon for kinds
    // without one, to show they do not pick it up).
    InMemoryResource skin(iconName.isEmpty() ? folder + "icon_alert_ok_large.png" : path,
                          smallPng());
    // Checks that the in-memory resource is registered at the path the dialog will look up.
    QVERIFY(QFile::exists(iconName.isEmpty() ? folder + "icon_alert_ok_large.png" : path));

    // The dialog starts with kind 0 and the text "first". setContent then replaces both with the
    // row's values.
    NM_Kestrel::WarningDialog dialog(0, "first");
    dialog.setContent(kind, "Currently the latest version.");
    QCOMPARE(child<QLabel>(&dialog, "m_labelWarnText")->text(), "Currently the latest version.");
    const QPixmap picture = warningPicture(&dialog);
    if (iconName.isEmpty()) {
        // Even after a kind with an icon, the previous picture does not linger.
        QVERIFY(picture.isNull());
    } else {
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), QSize(32, 32)); // scaled from 8 x 5, aspect ignored
    }
}

void TestMessageDialogs::warningWithoutSkinOnlyLosesThePicture()
{
    // Any warning logged fails the test, so a missing skin may cost only the picture and nothing
    // else.
    QTest::failOnWarning(QRegularExpression(".*"));
    // No resource is registered here, so no kind from 0 to 3 can find its icon.
    for (int kind = 0; kind <= 3; ++kind) {
        NM_Kestrel::WarningDialog dialog(kind, "Saved.");
        QVERIFY(warningPicture(&dialog).isNull());
        QCOMPARE(child<QLabel>(&dialog, "m_labelWarnText")->text(), "Saved.");
    }
}

void TestMessageDialogs::warningCloseButton()
{
    NM_Kestrel::WarningDialog dialog;
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QSignalSpy closed(&dialog, &NM_Kestrel::WarningDialog::signalWarnClose);
    // Runs inside the emission, so it checks that the dialog is already hidden when the signal
    // fires.
    QObject::connect(&dialog, &NM_Kestrel::WarningDialog::signalWarnClose,
                     [&] { QVERIFY(!dialog.isVisible()); }); // closed before it tells
    dialog.show();
    clickChild(&dialog, "m_btnClose");
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void TestMessageDialogs::showWarning_data()
{
    QTest::addColumn<bool>("tall");
    QTest::addColumn<QSize>("size");
    // The tall variant is expected to give the same 310 width but 160 height instead of 120.
    QTest::newRow("compact") << false << QSize(310, 120);
    QTest::newRow("tall") << true << QSize(310, 160);
}

void TestMessageDialogs::showWarning()
{
    QFETCH(bool, tall);
    QFETCH(QSize, size);
    const QString text = "Currently the latest version. A longer message needs a few more lines "
                         "to fit in the narrow box.";
    const QPoint pos(123, 45);
    // Set only inside the check callback, which proves the dialog really came up.
    bool seen = false;
    QVERIFY(whileModal(
        [&](QDialog* d) {
            QVERIFY(qobject_cast<NM_Kestrel::WarningDialog*>(d));
            QCOMPARE(d->size(), size);
            QCOMPARE(d->pos(), pos);
            auto* label = child<QLabel>(d, "m_labelWarnText");
            QCOMPARE(label->text(), text);
            // The text wraps inside the box instead of widening it.
            QVERIFY(label->geometry().right() < size.width());
            // A label taller than one line of its font shows that the text wrapped.
            QVERIFY(label->height() > label->fontMetrics().height());
            seen = true;
            clickChild(d, "m_btnClose");
        },
        [&] {
            if (tall)
                NM_Kestrel::WarningDialog::showWarningTall(pos, 1, text);
            else
                NM_Kestrel::WarningDialog::showWarning(pos, 1, text);
        }));
    QVERIFY(seen);
    // Once closed, no modal widget may remain active.
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestMessageDialogs)
#include "tst_messagedialogs.moc"
