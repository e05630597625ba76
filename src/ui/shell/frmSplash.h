#pragma once

#include "shell/Settings.h"
#include "ui/widgets/WidgetsMade.h"

#include <QWidget>

class QCheckBox;
class QLabel;

namespace nm {

class ClickLabel;

// The start-up window. It reads and writes the settings it is handed.
class frmSplash final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmSplash)
public:
    // The frame it opens makes its main window's widgets as mainWindowWidgets says.
    explicit frmSplash(Settings settings, QWidget *parent = nullptr,
                       WidgetsMade mainWindowWidgets = WidgetsMade::AfterFirstPaint);

    // The program's first action: reads the start-up settings and either
    // opens the frame at once (splash switched off) or waits for "Enter".
    void Form_Load();
    void Command2_Click(); // "Enter"
    // The program's start: the splash screen, or straight to the frame when
    // the splash is switched off (then no splash is made at all). Both work
    // on the settings the frame hands its windows.
    static void start(WidgetsMade mainWindowWidgets);
    void Label6_Click();   // "X"
    void Label4_Click();   // support mail
    void lblCompanyProduct_Click(int index);

    QLabel *lblProductName1 = nullptr;
    ClickLabel *lblCompanyProduct[2] = {nullptr, nullptr};
    QLabel *lblVersion = nullptr;
    QLabel *lblPlatform = nullptr;
    QLabel *lblWarning = nullptr;
    ClickLabel *lblNotice = nullptr;
    ClickLabel *Label4 = nullptr;
    QCheckBox *Check2 = nullptr;
    ClickLabel *Command2 = nullptr;
    ClickLabel *Label6 = nullptr;

private:
    Settings m_settings;
    WidgetsMade m_mainWindowWidgets;
};

} // namespace nm
