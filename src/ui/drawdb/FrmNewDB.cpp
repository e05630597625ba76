/*
 * Builds the form that creates a new database. It offers a name box, a two-letter region box,
 * UK/US radio buttons and seven caption boxes, and each caption box's text is mirrored into the
 * label above it. The constructor lays everything out on a grid, restricts which characters some
 * boxes accept, and then calls Form_Load to fill the caption labels from the column headers of the
 * database named in settings. Command1_Click builds a NewDatabase request from the fields and the
 * label texts, checks it and creates the file. It then refreshes any open database window and, on
 * success, closes the form through the registry.
 */
#include "ui/drawdb/FrmNewDB.h"
#include "ui/widgets/Named.h"

#include "drawdb/DatabaseSettings.h"
#include "drawdb/NewDatabase.h"
#include "shell/SettingsKeys.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/widgets/EntryFieldFilter.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/EscapeKey.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace nm {
namespace {

// These character sets are passed to the entry filters below; the name and caption boxes also
// accept digits, but the region box takes letters only.
const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kLettersAndDigits = QStringLiteral("0123456789") + kLetters;

// The default length limit of 32767 matches QLineEdit's own default, so only callers that pass a
// limit restrict the box.
QLineEdit *lineEdit(const QString &name, QWidget *parent, int maxLength = 32767)
{
    auto *e = named(new QLineEdit(parent), name);
    e->setMaxLength(maxLength);
    return e;
}

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    return named(new QLabel(text, parent), name);
}

// Label7 elements over the caption boxes, in column order.
constexpr int kCaptionLabel[7] = {12, 11, 10, 9, 8, 7, 5};

} // namespace

// A null registry is replaced by one owned by this form, so m_registry is never null.
FrmNewDB::FrmNewDB(WindowRegistry *registry, QWidget *parent)
    : QWidget(parent), m_registry(registry ? registry : new WindowRegistry(this))
{
    setObjectName(QStringLiteral("FrmNewDB"));
    setWindowTitle(QStringLiteral("DERe3 New DataBase"));
    auto *grid = new QGridLayout(this);

    Label3[0] = label(QStringLiteral("Label3(0)"), QStringLiteral("Name Field"), this);
    Label3[1] = label(QStringLiteral("Label3(1)"), QStringLiteral("Regions Field"), this);
    Text1 = lineEdit(QStringLiteral("Text1"), this);
    // Region initials are limited to two characters, such as UK or US.
    Text2 = lineEdit(QStringLiteral("Text2"), this, 2);
    Label1 = label(QStringLiteral("Label1"),
                   QStringLiteral("Type the name of your lottery for example \"Powerball Lottery\""), this);
    Label2[0] = label(QStringLiteral("Label2(0)"), QStringLiteral("Type your regions initials for example UK, US or AU"),
                      this);
    Option1 = new QRadioButton(QStringLiteral("UK"), this);
    Option1->setObjectName(QStringLiteral("Option1"));
    // UK starts checked, and only Option2 is read when creating, so usDates is true only when US
    // is picked.
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("US"), this);
    Option2->setObjectName(QStringLiteral("Option2"));
    grid->addWidget(Label3[0], 0, 0);
    grid->addWidget(Text1, 0, 1, 1, 4);
    grid->addWidget(Label1, 0, 5, 1, 4);
    grid->addWidget(Label3[1], 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(Option1, 1, 2);
    grid->addWidget(Option2, 1, 3);
    grid->addWidget(Label2[0], 1, 5, 1, 4);

    TxtBall01 = lineEdit(QStringLiteral("TxtBall01"), this, 2);
    TxtBall02 = lineEdit(QStringLiteral("TxtBall02"), this, 2);
    TxtBall03 = lineEdit(QStringLiteral("TxtBall03"), this, 2);
    TxtBall04 = lineEdit(QStringLiteral("TxtBall04"), this, 2);
    TxtBall05 = lineEdit(QStringLiteral("TxtBall05"), this, 2);
    TxtBall06 = lineEdit(QStringLiteral("TxtBall06"), this, 2);
    TxtBallBB = lineEdit(QStringLiteral("TxtBallBB"), this, 2);
    const auto boxes = captionBoxes();
    for (int i = 0; i < 7; ++i) {
        // This maps the column to its label element: column 0 (B1) uses Label7[12], and column 6
        // (bonus) uses Label7[5].
        const int element = kCaptionLabel[i];
        Label7[element] = label(elementName("Label7", element), QString(), this);
        Label7[element]->setAlignment(Qt::AlignCenter);
        boxes[i]->setAlignment(Qt::AlignCenter);
        grid->addWidget(Label7[element], 2, i);
        grid->addWidget(boxes[i], 3, i);
        QLabel *preview = Label7[element];
        // The label mirrors the box. Command1_Click reads captions from the labels, so a box left
        // untouched keeps the caption loaded by Form_Load, while a box typed into, even if
        // cleared, replaces it.
        connect(boxes[i], &QLineEdit::textChanged, preview, &QLabel::setText);
    }
    Label7[13] = label(QStringLiteral("Label7(13)"), QStringLiteral("Day"), this);
    Label7[14] = label(QStringLiteral("Label7(14)"), QStringLiteral("Draw Date"), this);
    TxtBall07 = lineEdit(QStringLiteral("TxtBall07"), this);
    TxtBall07->setText(QStringLiteral("Draw Day"));
    // The day and date columns have fixed captions that cannot be edited.
    TxtBall07->setEnabled(false);
    txtDate = lineEdit(QStringLiteral("txtDate"), this);
    txtDate->setText(QStringLiteral("Draw Date"));
    txtDate->setEnabled(false);
    grid->addWidget(Label7[13], 2, 7);
    grid->addWidget(TxtBall07, 3, 7);
    grid->addWidget(Label7[14], 2, 8);
    grid->addWidget(txtDate, 3, 8);

    Label2[1] = label(QStringLiteral("Label2(1)"),
                      QStringLiteral("When you click \"Create New DataBase\" a blank database will be made and will be "
                                     "found in Numerast,s settings and database window. You must load it from there. "),
                      this);
    Label2[1]->setWordWrap(true);
    Command1 = new QPushButton(QStringLiteral("Create New Database"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    grid->addWidget(Label2[1], 4, 0, 1, 7);
    grid->addWidget(Command1, 4, 7, 1, 2);
    // The rows keep together at the top; the window's spare height stays below them.
    grid->setRowStretch(5, 1);
    connect(Command1, &QPushButton::clicked, this, &FrmNewDB::Command1_Click);
    cancelOnEscape(this);

    // Only the name, region and first five caption boxes get a character filter; TxtBall06 and
    // TxtBallBB accept any text.
    EntryFieldFilter::installAllowed(Text1, kLettersAndDigits, true);
    EntryFieldFilter::installAllowed(Text2, kLetters, true);
    for (QLineEdit *box : {TxtBall01, TxtBall02, TxtBall03, TxtBall04, TxtBall05})
        EntryFieldFilter::installAllowed(box, kLettersAndDigits, true);

    // This runs last because Form_Load writes into the caption labels created above.
    Form_Load();
}

std::array<QLineEdit *, 7> FrmNewDB::captionBoxes() const
{
    return {TxtBall01, TxtBall02, TxtBall03, TxtBall04, TxtBall05, TxtBall06, TxtBallBB};
}

std::array<QLabel *, 7> FrmNewDB::captionLabels() const
{
    std::array<QLabel *, 7> labels{};
    for (int i = 0; i < 7; ++i)
        labels[static_cast<size_t>(i)] = Label7[static_cast<size_t>(kCaptionLabel[i])];
    return labels;
}

void FrmNewDB::Form_Load()
{
    const Settings &settings = m_registry->settings();
    // Headers come from the database currently named in settings. captions.value(i) yields an
    // empty caption for any column the list does not reach.
    const QStringList captions = LoadColumnHeaders(settings.read(keys::DataBaseName), settings);
    const auto labels = captionLabels();
    for (int i = 0; i < 7; ++i)
        labels[static_cast<size_t>(i)]->setText(captions.value(i));
}

WindowRegistry::Kind FrmNewDB::kind()
{
    // The factory lets the registry build the form on its own registry; the two empty fields leave
    // it without a window-bar button.
    return {QStringLiteral("FrmNewDB"), [](WindowRegistry &r) { return new FrmNewDB(&r); }, {}, {}};
}

void FrmNewDB::Command1_Click()
{
    NewDatabase::Request request;
    request.name = Text1->text();
    request.region = Text2->text();
    request.usDates = Option2->isChecked();
    // Captions are taken from the labels in column order, B1 to B6 and then bonus, rather than
    // from the boxes.
    for (QLabel *l : captionLabels())
        request.captions << l->text();
    // A non-empty message from check means the request is refused; it is shown and nothing is
    // created.
    const QString problem = NewDatabase::check(request);
    if (!problem.isEmpty()) {
        Prompts::info(this, problem);
        return;
    }
    const NewDatabase::Result result = NewDatabase::create(request, m_registry->settings());
    // An open database window refreshes its file list before the result is examined, so this
    // happens whether or not create reported an error.
    if (auto *databases = m_registry->find<DataBaseWindow>())
        databases->RefreshFileList();
    if (!result.error.isEmpty()) {
        Prompts::warning(this, result.error);
        return;
    }
    Prompts::info(this, QStringLiteral("New database created"), QStringLiteral("New Database"));
    // The form closes only after a successful create; on an error it stays open with its fields
    // intact.
    m_registry->close(this);
}

} // namespace nm
