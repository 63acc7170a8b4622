// The windows as laid out on this desktop: the designed fonts are substituted by Arial-metric
// faces, no two controls of one parent overlap where the design keeps them apart, and every
// label's text ends before the next control to its right. CTest runs it at scale 1 and 2.

#include "Application.h"
#include "BitBtn.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <algorithm>

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void designFontsAreSubstitutedByArialMetricFaces();
    void controlsKeepApartAsDesigned_data();
    void controlsKeepApartAsDesigned();
    void labelsEndBeforeTheNextControl_data();
    void labelsEndBeforeTheNextControl();
    void logoFitsItsDesignedWidth();
    void picturesKeepTheirSizeAndTakeTheScreensPixels();

private:
    int argc_ = 0;
    TApplication* application_ = nullptr;
};

namespace {

// Pairs that overlap in the design itself: the groups share their border line, and the bold
// "MONVERA" is drawn over the grey "T".
const QSet<QString> kDesignedOverlaps = {"GroupBox1+GroupBox2", "Label1+Label2"};

QWidget* Window(const QString& name)
{
    return name == "Form1" ? static_cast<QWidget*>(Application()->MainForm()) : static_cast<QWidget*>(Form2);
}

// The window's own controls under one parent: named in the description, shown.
QList<QWidget*> Controls(QWidget* parent)
{
    QList<QWidget*> controls;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_") && child->isVisible())
            controls << child;
    }
    return controls;
}

QList<QWidget*> Parents(QWidget* window)
{
    QList<QWidget*> parents = {window};
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
        parents << group;
    return parents;
}

bool SharesARow(const QWidget* a, const QWidget* b)
{
    return a->y() < b->y() + b->height() && b->y() < a->y() + a->height();
}

} // namespace

void LayoutTest::initTestCase()
{
    application_ = new TApplication(argc_, nullptr);
    auto* main = application_->CreateForm<TForm1>();
    application_->CreateForm<TForm2>();
    main->show();
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
}

void LayoutTest::cleanupTestCase() { delete application_; }

void LayoutTest::designFontsAreSubstitutedByArialMetricFaces()
{
    for (const QString window : {"Form1", "Form2"}) {
        for (const QLabel* label : Window(window)->findChildren<QLabel*>())
            QCOMPARE(QFontInfo(label->font()).family(), "Liberation Sans");
    }
}

void LayoutTest::controlsKeepApartAsDesigned_data()
{
    // clang-format off
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Form1";
    QTest::newRow("About box") << "Form2";
    // clang-format on
}

void LayoutTest::controlsKeepApartAsDesigned()
{
    QFETCH(QString, window);
    for (QWidget* parent : Parents(Window(window))) {
        const QList<QWidget*> controls = Controls(parent);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                QStringList pair = {controls[i]->objectName(), controls[j]->objectName()};
                pair.sort();
                if (kDesignedOverlaps.contains(pair.join('+')))
                    continue;
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(pair.join(" overlaps ")));
            }
        }
    }
}

void LayoutTest::labelsEndBeforeTheNextControl_data() { controlsKeepApartAsDesigned_data(); }

void LayoutTest::labelsEndBeforeTheNextControl()
{
    QFETCH(QString, window);
    for (QWidget* parent : Parents(Window(window))) {
        const QList<QWidget*> controls = Controls(parent);
        for (QWidget* control : controls) {
            const auto* label = qobject_cast<QLabel*>(control);
            if (label == nullptr || label->text().isEmpty() || label->objectName() == "Label2")
                continue; // the logo's "T" stands behind "MONVERA" by design
            const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
            int limit = parent->width();
            for (const QWidget* other : controls) {
                if (other != label && other->x() > label->x() && SharesARow(label, other) &&
                    other->objectName() != "Label2")
                    limit = std::min(limit, other->x());
            }
            // At least one pixel of space between a text and whatever follows it.
            QVERIFY2(textEnd < limit, qPrintable(QString("%1 '%2' ends at %3, the next control starts at %4")
                                                     .arg(label->objectName(), label->text())
                                                     .arg(textEnd)
                                                     .arg(limit)));
        }
    }
}

void LayoutTest::logoFitsItsDesignedWidth()
{
    QCOMPARE(Form2->Label1->text(), "MONVERA");
    QVERIFY(Form2->Label1->fontMetrics().horizontalAdvance("MONVERA") <= 68);
    QVERIFY(Form2->Label1->geometry().intersects(Form2->Label2->geometry()));
}

void LayoutTest::picturesKeepTheirSizeAndTakeTheScreensPixels()
{
    const qreal ratio = qApp->devicePixelRatio() >= 1.5 ? 2.0 : 1.0;
    const QPixmap picture = Form2->Image1->pixmap();
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(51, 61));
    QCOMPARE(picture.devicePixelRatio(), ratio);
    for (const QWidget* window : {Window("Form1"), Window("Form2")}) {
        const auto* button = window->findChild<const TBitBtn*>("BitBtn1");
        QCOMPARE(button->iconSize(), QSize(16, 16));
        const QPixmap glyph = button->icon().pixmap(QSize(16, 16), qApp->devicePixelRatio());
        QCOMPARE(glyph.size(), QSize(16, 16) * ratio); // drawn from pixels of its own, not scaled up
    }
}

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
