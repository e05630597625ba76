#pragma once

#include <QWidget>

namespace nm {

// The main draw window: the open database's draws.
class MainWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Opens the current database as the open database.
    void LoadFirstDatabase();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
};

} // namespace nm
