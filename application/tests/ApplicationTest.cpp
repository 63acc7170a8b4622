// The application layer: the error box and its guard, message boxes, the number settings
// from Qt's locales, and stored descriptions applied to components.

#include "Application.h"
#include "BitBtn.h"
#include "ComponentClasses.h"
#include "Errors.h"
#include "LocaleNumberSettings.h"
#include "MessageBoxWatcher.h"
#include "Monvera.h"
#include "StoredProperties.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A component that records the stored texts written to it, in order.
class TProbe : public TComponent {
public:
    using TComponent::TComponent;
    // Each write appends "Property=text", so tests can check both the values and their order.
    std::vector<std::string> Writes;

    std::span<const TPublishedProperty> PublishedProperties() const noexcept override { return kProperties; }

private:
    static void WriteFirst(TComponent& c, std::string_view text) { Record(c, "First=", text); }
    static void WriteSecond(TComponent& c, std::string_view text)
    {
        // The text "fail" makes this property's write throw, as an unconvertible value would.
        if (text == "fail")
            throw EConvertError("'fail' ist kein gültiger Gleitkommawert");
        Record(c, "Second=", text);
    }
    static void Record(TComponent& c, const std::string& name, std::string_view text)
    {
        // Assumes the component written to is a TProbe.
        static_cast<TProbe&>(c).Writes.push_back(name + std::string(text));
    }
    // The array's order is the published order, First before Second, which the order test relies
    // on.
    static constexpr std::array<TPublishedProperty, 2> kProperties = {{{"First", WriteFirst}, {"Second", WriteSecond}}};
};

// Registered during static initialisation, before any test runs, so "TProbe" can be named in a
// Components list.
[[maybe_unused]] const bool probeRegistered = RegisterComponentClass<TProbe>("TProbe");

// Gives the message of whatever the action throws as std::exception, or an empty string when it
// throws nothing.
QString MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void errorBoxText_data();
    void errorBoxText();
    void guardShowsTheErrorAndGoesOn();
    void messageBoxShowsCarriageReturnsAsLineBreaks();
    void numberSettingsFromLocale_data();
    void numberSettingsFromLocale();
    void localeChangeRefreshesTheNumberSettings();
    void storedPropertiesAreWrittenInPublishedOrder();
    void storedPropertyFailureNamesComponentAndProperty();
    void unknownStoredPropertyOrClassIsAReadError();
    void bitBtnSplitsItsGlyph();

private:
    int argc_ = 0;
    TApplication* application_ = nullptr;
};

void ApplicationTest::initTestCase()
{
    // QTEST_MAIN has already created Qt's application instance, so TApplication adopts it and
    // argc_ and the null argv are not used to create one.
    application_ = new TApplication(argc_, nullptr);
    // The title becomes the caption of every error box, which guardShowsTheErrorAndGoesOn checks.
    application_->SetTitle("TMonvera Demo");
    // Initialize installs the locale-change filter that localeChangeRefreshesTheNumberSettings
    // depends on.
    application_->Initialize();
}

void ApplicationTest::errorBoxText_data()
{
    // clang-format off
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // Each row pairs a message with its shown text; the outcome turns on the last byte compared
    // with '.' (0x2E).
    QTest::newRow("letter") << "'abc' ist kein gültiger Gleitkommawert" << "'abc' ist kein gültiger Gleitkommawert.";
    // The UTF-8 encodings of "ü" and "ß" end in bytes above 0x7F, so both gain a full stop.
    QTest::newRow("umlaut") << "Gleitkommaüber" << "Gleitkommaüber.";
    QTest::newRow("ß") << "Maß" << "Maß.";
    QTest::newRow("digit") << "Fehler 5" << "Fehler 5.";
    // '/' is 0x2F, one above '.', so it gains a full stop; '-' (0x2D), ')' (0x29), '!' (0x21) and
    // a blank (0x20) sort below and do not.
    QTest::newRow("slash sorts after the full stop") << "a/" << "a/.";
    QTest::newRow("full stop") << "Schon da." << "Schon da.";
    QTest::newRow("exclamation mark") << "Halt!" << "Halt!";
    QTest::newRow("closing parenthesis") << "(x)" << "(x)";
    QTest::newRow("hyphen") << "x-" << "x-";
    QTest::newRow("blank") << "x " << "x ";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void ApplicationTest::errorBoxText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(ErrorBoxText(message.toStdString())), shown);
}

void ApplicationTest::guardShowsTheErrorAndGoesOn()
{
    TMessageBoxWatcher boxes;
    bool after = false;
    // The first two handlers throw and the third still runs: Guard returns after each error box.
    application_->Guard([] { throw EOverflow(); });
    // Markup-like text is shown as written plus a full stop, since the box uses plain text.
    application_->Guard([] { throw std::runtime_error("<img src=x>"); });
    application_->Guard([&] { after = true; });
    QVERIFY(after);
    QCOMPARE(boxes.Texts(), (QStringList{"Gleitkommaüberlauf.", "<img src=x>."}));
    for (const TSeenMessageBox& box : boxes.Seen()) {
        QCOMPARE(box.Title, "TMonvera Demo");
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.Format, Qt::PlainText);
    }
}

void ApplicationTest::messageBoxShowsCarriageReturnsAsLineBreaks()
{
    TMessageBoxWatcher boxes;
    // The carriage return must arrive as a line feed, with the caption, the information icon and
    // only OK.
    application_->MessageBox("eins\rzwei", "Titel", TMessageBoxKind::Information);
    QCOMPARE(boxes.Seen().size(), 1);
    QCOMPARE(boxes.Seen().front().Text, "eins\nzwei");
    QCOMPARE(boxes.Seen().front().Title, "Titel");
    QCOMPARE(boxes.Seen().front().Icon, QMessageBox::Information);
    QCOMPARE(boxes.Seen().front().Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// Qt's locale data (CLDR) and the C library's, generated for the test into LOCPATH, each
// through the one rule. Where the data themselves differ, so do the settings.
void ApplicationTest::numberSettingsFromLocale_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    // Each expectation is two characters: the decimal separator, then the thousands separator.
    QTest::addColumn<QString>("qt");       // decimal and thousands separator through Qt
    QTest::addColumn<QString>("cLibrary"); // the same through the C library
    QTest::newRow("de_DE") << "de_DE" << ",." << ",.";
    QTest::newRow("en_US") << "en_US" << ".," << ".,";
    // The C locale gives the built-for settings, a comma decimal and a full-stop thousands
    // separator.
    QTest::newRow("C: no regional settings") << "C" << ",." << ",.";
    QTest::newRow("fr_FR: narrow no-break space") << "fr_FR" << ", " << ", ";
    QTest::newRow("de_CH: apostrophe sign, no byte of ours") << "de_CH" << ".," << ".,";
    // CLDR groups Austrian thousands with a no-break space, the C library with a full stop.
    QTest::newRow("de_AT: the data differ") << "de_AT" << ", " << ",.";
    // clang-format on
}

void ApplicationTest::numberSettingsFromLocale()
{
    QFETCH(QString, name);
    QFETCH(QString, qt);
    QFETCH(QString, cLibrary);
    const auto text = [](const TNumberSettings& settings) {
        return QString(QChar(settings.DecimalSeparator)) + QChar(settings.ThousandSeparator);
    };
    QCOMPARE(text(NumberSettingsFromLocale(QLocale(name))), qt);
    // The C library is asked for the UTF-8 variant of the named locale, except for "C" itself.
    const std::string cName = name == "C" ? "C" : name.toStdString() + ".UTF-8";
    // When a row expects a full-stop decimal and the C library still gives a comma, the test stops
    // with a hint about LOCPATH instead of a bare mismatch.
    if (name != "C" && NumberSettingsOfLocale(cName).DecimalSeparator == ',' && cLibrary.front() == '.')
        QFAIL("the C library has no data for the locale: is LOCPATH set to the generated locales?");
    QCOMPARE(text(NumberSettingsOfLocale(cName)), cLibrary);
}

void ApplicationTest::localeChangeRefreshesTheNumberSettings()
{
    // Under a full stop the built-in rate texts cannot be read; the announced change brings back
    // the user's (de_DE) settings, and the next conversion follows them.
    const auto restore = qScopeGuard([saved = NumberSettings()] { NumberSettings() = saved; });
    // The scope guard above brings the saved settings back when the test ends; meanwhile this
    // full-stop decimal makes the first conversion throw EConvertError.
    NumberSettings() = {'.', ','};
    TMonvera converter(nullptr);
    QVERIFY_THROWS_EXCEPTION(EConvertError, converter.SetInputValue(100));
    QEvent change(QEvent::LocaleChange);
    // Sending LocaleChange to qApp goes through TApplication's filter, which reloads the system
    // locale's separators.
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(NumberSettings().DecimalSeparator, ',');
    QCOMPARE(NumberSettings().ThousandSeparator, '.');
    // The same converter now succeeds, giving the input divided by 1.95583.
    converter.SetInputValue(100);
    QCOMPARE(converter.OutputValue(), 100 / 1.95583);
}

void ApplicationTest::storedPropertiesAreWrittenInPublishedOrder()
{
    QObject window;
    window.setProperty("Components", QStringList{"Probe1: TProbe"});
    // Second is stored before First, yet the writes must come out First, then Second.
    window.setProperty("Probe1.Second", "2");
    window.setProperty("Probe1.First", "1");
    TComponent owner(nullptr);
    CreateStoredComponents(window, owner);
    QCOMPARE(owner.ComponentCount(), std::size_t{1});
    auto* probe = dynamic_cast<TProbe*>(owner.Components(0));
    QVERIFY(probe != nullptr);
    QCOMPARE(probe->Name(), "Probe1");
    ApplyStoredProperties(window, *probe);
    QCOMPARE(probe->Writes, (std::vector<std::string>{"First=1", "Second=2"}));
}

void ApplicationTest::storedPropertyFailureNamesComponentAndProperty()
{
    QObject window;
    window.setProperty("Probe1.First", "1");
    // First is written, then Second fails, and the error names Probe1.Second with the setter's
    // message.
    window.setProperty("Probe1.Second", "fail");
    TProbe probe(nullptr);
    probe.SetName("Probe1");
    QCOMPARE(MessageOf([&] { ApplyStoredProperties(window, probe); }),
             "Fehler beim Lesen von Probe1.Second: 'fail' ist kein gültiger Gleitkommawert");
    // The write made before the failure stays.
    QCOMPARE(probe.Writes, std::vector<std::string>{"First=1"});
    QVERIFY_THROWS_EXCEPTION(EReadError, ApplyStoredProperties(window, probe));
}

void ApplicationTest::unknownStoredPropertyOrClassIsAReadError()
{
    QObject window;
    // Third is not a published property of TProbe, so the check before writing rejects it and
    // nothing is written.
    window.setProperty("Probe1.Third", "3");
    TProbe probe(nullptr);
    probe.SetName("Probe1");
    QCOMPARE(MessageOf([&] { ApplyStoredProperties(window, probe); }),
             "Fehler beim Lesen von Probe1.Third: Eigenschaft Third existiert nicht");
    QVERIFY(probe.Writes.empty());

    QObject other;
    // A class nobody registered fails in CreateComponentOfClass.
    other.setProperty("Components", QStringList{"Thing1: TNothing"});
    TComponent owner(nullptr);
    QCOMPARE(MessageOf([&] { CreateStoredComponents(other, owner); }), "Klasse TNothing nicht gefunden");
}

void ApplicationTest::bitBtnSplitsItsGlyph()
{
    // Left half red, right half blue: the normal and the disabled image.
    QPixmap glyph(32, 16);
    glyph.fill(Qt::red);
    {
        QPainter painter(&glyph);
        painter.fillRect(16, 0, 16, 16, Qt::blue);
    }
    const QString path = QDir(QDir::tempPath()).filePath("monvera-glyph-test.png");
    QVERIFY(glyph.save(path));
    TBitBtn button;
    button.setGlyph(path);
    // The button takes each 16-pixel half of the 32 by 16 glyph as one image.
    QCOMPARE(button.iconSize(), QSize(16, 16));
    const QImage normal = button.icon().pixmap(16, 16, QIcon::Normal).toImage();
    const QImage disabled = button.icon().pixmap(16, 16, QIcon::Disabled).toImage();
    // Pixel (8, 8) lies in the middle of each half: red for the normal image, blue for the
    // disabled one.
    QCOMPARE(normal.pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(disabled.pixelColor(8, 8), QColor(Qt::blue));
    QFile::remove(path);
}

QTEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
