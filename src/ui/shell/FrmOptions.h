#pragma once

#include "shell/Settings.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace nm {

class ClickLabel;

// "Numerast Globel Settings": usage tips, splash window at start-up and the
// date format of typed dates.
class FrmOptions final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmOptions)
public:
    explicit FrmOptions(QWidget *parent = nullptr, Settings settings = {});

    void Form_Load();
    void ChkMsgBox_Click();
    void Label3_Click();   // "Apply"
    void Label2_Click();   // "Close"
    void Command10_Click(); // "Help"

    QCheckBox *ChkMsgBox = nullptr;
    QCheckBox *CheckSplash = nullptr;
    QLabel *Label1 = nullptr;
    QRadioButton *OptDateFormat[2] = {nullptr, nullptr};
    ClickLabel *Label3 = nullptr;
    ClickLabel *Label2 = nullptr;
    ClickLabel *Command10 = nullptr;

    // True once the mouse went down on CheckSplash since opening or the last Apply.
    bool SplashChanged = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
private:
    Settings m_settings;
};

} // namespace nm
