#pragma once

#include "ui/registry/WindowRegistry.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nm {

// The new-database dialog: makes an empty "REGION-name.dat" and stores the
// captions of its seven number columns.
class FrmNewDB final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FrmNewDB)
public:
    explicit FrmNewDB(WindowRegistry *registry = nullptr, QWidget *parent = nullptr);

    // No window-bar button; the database window's "Create New" opens it.
    static WindowRegistry::Kind kind();

    void Command1_Click();

    QLineEdit *Text1 = nullptr; // lottery name
    QLineEdit *Text2 = nullptr; // region
    QLabel *Label1 = nullptr;
    std::array<QLabel *, 2> Label2{};
    std::array<QLabel *, 2> Label3{};
    QRadioButton *Option1 = nullptr; // UK
    QRadioButton *Option2 = nullptr; // US
    QLineEdit *TxtBall01 = nullptr;
    QLineEdit *TxtBall02 = nullptr;
    QLineEdit *TxtBall03 = nullptr;
    QLineEdit *TxtBall04 = nullptr;
    QLineEdit *TxtBall05 = nullptr;
    QLineEdit *TxtBall06 = nullptr;
    QLineEdit *TxtBallBB = nullptr;
    QLineEdit *TxtBall07 = nullptr;
    QLineEdit *txtDate = nullptr;
    std::array<QLabel *, 15> Label7{}; // elements 5 and 7 to 14
    QPushButton *Command1 = nullptr;

    // The caption boxes in column order (B1..B6, bonus) and their labels.
    std::array<QLineEdit *, 7> captionBoxes() const;
    std::array<QLabel *, 7> captionLabels() const;

private:
    void Form_Load();

    WindowRegistry *m_registry;
};

} // namespace nm
