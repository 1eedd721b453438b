// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "devices/scenceselector.h"
#include "showntooltip.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

class TestScenceSelector : public QObject
{
    Q_OBJECT

private slots:
    void firstSceneStartsSelected();
    void replacingTheScenesDropsTheOldButtons();
    void clickingMovesTheCheck_data();
    void clickingMovesTheCheck();
    void failureText_data();
    void failureText();
    void pictureFillsTheLabel();
    void fileThatIsNoImageLeavesTheLabelEmpty();
};

namespace
{
using Button = ScenceSelector::ScenceQRaidoButton;

// Three scenes whose types 0 to 2 match their list rows. The third name holds markup and an
// ampersand.
QVector<SCENCE_ITEM> threeScenes()
{
    return {{0, QStringLiteral("Office"), false},
            {1, QStringLiteral("Street"), false},
            {2, QStringLiteral("Yard <b>x</b> & Co"), false}};
}

QLabel* pictureLabel(const ScenceSelector& selector)
{
    return selector.findChild<QLabel*>(QStringLiteral("m_labelScenceImage"));
}

QListWidget* sceneList(const ScenceSelector& selector)
{
    return selector.findChild<QListWidget*>(QStringLiteral("m_listWidgetScences"));
}

// Writes a solid 64×36 picture as PNG and returns false if saving fails, so callers stop at
// QVERIFY.
bool writePicture(const QString& path)
{
    QImage image(64, 36, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path, "PNG");
}

// What a button shows: "&&" is a plain "&", a lone "&" marks the shortcut and is not drawn.
QString shownButtonText(const QAbstractButton* button)
{
    const QString text = button->text();
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Example: for "A&&B", the first '&' advances i to the second '&', which is appended,
        // giving "A&B". "&Yard" gives "Yard". A lone '&' at the end stops the loop and adds
        // nothing.
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        shown += text.at(i);
    }
    return shown;
}

bool showsFailure(const QLabel* label)
{
    // All four conditions must hold: the message text, the background colour and border in the
    // style sheet, and no pixmap.
    return label->text().contains(QLatin1String("Get Picture Failure")) &&
           label->styleSheet().contains(QLatin1String("#f4f5f6")) &&
           label->styleSheet().contains(QLatin1String("border: 1px solid #dadada")) &&
           label->pixmap().isNull();
}
} // namespace

void TestScenceSelector::firstSceneStartsSelected()
{
    ScenceSelector selector;
    selector.setScenceData(threeScenes());

    QCOMPARE(sceneList(selector)->count(), 3);
    for (int type = 0; type < 3; ++type) {
        const Button* button = selector.scenceButton(type);
        QVERIFY(button);
        QCOMPARE(button->scenceType(), type);
        QCOMPARE(shownButtonText(button), threeScenes().at(type).strName);
        QCOMPARE(shownToolTip(button->toolTip()), threeScenes().at(type).strName);
        // Each button sits in the list item at the row equal to its type, sized 70 by 27.
        QCOMPARE(sceneList(selector)->itemWidget(sceneList(selector)->item(type)), button);
        QCOMPARE(sceneList(selector)->item(type)->sizeHint(), QSize(70, 27));
        // Only the first scene is checkable and checked, so no other button can take the check
        // from a click of its own.
        QCOMPARE(button->isCheckable(), type == 0);
        QCOMPARE(button->isChecked(), type == 0);
    }

    // A scene type given twice keeps its first button.
    selector.addScenceItem({1, QStringLiteral("Lobby"), false});
    QCOMPARE(sceneList(selector)->count(), 3);
    QCOMPARE(selector.scenceButton(1)->text(), QStringLiteral("Street"));
}

void TestScenceSelector::replacingTheScenesDropsTheOldButtons()
{
    ScenceSelector selector;
    selector.setScenceData(threeScenes());
    // The QPointer turns null once the button is deleted, which shows that replacing the data
    // destroys the old buttons.
    const QPointer<Button> old = selector.scenceButton(2);

    selector.setScenceData({{0, QStringLiteral("Shop"), false}});
    QVERIFY(old.isNull());
    QCOMPARE(sceneList(selector)->count(), 1);
    QVERIFY(!selector.scenceButton(2));
    QCOMPARE(selector.scenceButton(0)->text(), QStringLiteral("Shop"));
    // The first scene of the new data is checked again.
    QVERIFY(selector.scenceButton(0)->isChecked());
}

void TestScenceSelector::clickingMovesTheCheck_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("selected");

    // The rows cover clicking the current scene, moving the check, moving it back, and clicking a
    // newly chosen scene twice.
    QTest::newRow("the selected scene again") << QList<int>{0} << 0;
    QTest::newRow("another scene") << QList<int>{2} << 2;
    QTest::newRow("there and back") << QList<int>{2, 0} << 0;
    QTest::newRow("the new scene twice") << QList<int>{1, 1} << 1;
}

void TestScenceSelector::clickingMovesTheCheck()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, selected);

    ScenceSelector selector;
    selector.setScenceData(threeScenes());
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    QSignalSpy changed(&selector, &ScenceSelector::signalScenceChanged);

    QList<int> emitted;
    for (const int type : std::as_const(clicks)) {
        QTest::mouseClick(selector.scenceButton(type), Qt::LeftButton);
        emitted << type;
    }

    // Every click reports its scene, also a click on the scene already chosen.
    QCOMPARE(changed.count(), emitted.count());
    for (int i = 0; i < emitted.count(); ++i)
        QCOMPARE(changed.at(i).at(0).toInt(), emitted.at(i));
    // Only the chosen button is checkable, so no other can be checked by a click of its own.
    for (int type = 0; type < 3; ++type) {
        QCOMPARE(selector.scenceButton(type)->isChecked(), type == selected);
        QCOMPARE(selector.scenceButton(type)->isCheckable(), type == selected);
    }
}

void TestScenceSelector::failureText_data()
{
    QTest::addColumn<QString>("path");

    // An empty path, a path to no file, and a directory must each give the failure state.
    QTest::newRow("empty path") << QString();
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/ScenePicture/office.png");
    QTest::newRow("folder") << QDir::tempPath();
}

void TestScenceSelector::failureText()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("office.png"));
    QVERIFY(writePicture(picture));

    ScenceSelector selector;
    selector.resize(330, 220);
    selector.show();
    // A failure after a picture must not keep the old picture.
    selector.showScencePicture(picture);
    QVERIFY(!pictureLabel(selector)->pixmap().isNull());

    selector.showScencePicture(path);
    QVERIFY(showsFailure(pictureLabel(selector)));
    // The failure stays after a resize, which shows the remembered path again.
    selector.resize(400, 260);
    QVERIFY(showsFailure(pictureLabel(selector)));
}

void TestScenceSelector::pictureFillsTheLabel()
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("street.png"));
    QVERIFY(writePicture(picture));

    ScenceSelector selector;
    selector.resize(330, 220);
    selector.show();
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    // The empty path first puts the label into the failure state, which the picture must then
    // clear from the style sheet and text.
    selector.showScencePicture(QString());
    selector.showScencePicture(picture);

    const QLabel* label = pictureLabel(selector);
    QVERIFY(label->styleSheet().isEmpty());
    QVERIFY(label->text().isEmpty());
    // The pixmap is scaled to exactly the label's size.
    QCOMPARE(label->pixmap().size(), label->size());

    const QSize before = label->size();
    selector.resize(520, 300);
    // Waits for the layout to give the label its new size, after which the pixmap must follow it.
    QTRY_VERIFY(label->size() != before);
    QCOMPARE(label->pixmap().size(), label->size());
}

void TestScenceSelector::fileThatIsNoImageLeavesTheLabelEmpty()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Bytes that no image reader decodes, saved under a .png name.
    file.write("not a picture");
    file.close();

    ScenceSelector selector;
    selector.showScencePicture(path);
    const QLabel* label = pictureLabel(selector);
    // Unlike a missing file, a file that fails to decode leaves the label blank, with no failure
    // text or style.
    QVERIFY(label->text().isEmpty());
    QVERIFY(label->pixmap().isNull());
    QVERIFY(label->styleSheet().isEmpty());
}

QTEST_MAIN(TestScenceSelector)
#include "tst_scenceselector.moc"
