#pragma once

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace nm {

class MainWindow;

// The frame: a multiple-document window holding every other window.
class frmMain final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMain)
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The one frame of the program (null before it exists).
    static frmMain *instance();

    QMdiArea *mdiArea() const { return m_mdi; }

    // Puts a child window into the frame (it closes with the frame).
    QMdiSubWindow *addChildWindow(QWidget *child);
    // The default instance of a child window, made on first use.
    template <class T> T *childWindow(bool create = true)
    {
        for (QWidget *w : childWidgets())
            if (auto *t = qobject_cast<T *>(w))
                return t;
        if (!create)
            return nullptr;
        auto *t = new T();
        addChildWindow(t);
        return t;
    }
    QList<QWidget *> childWidgets() const;
    // Shows a child window and brings it to the front.
    void showChild(QWidget *child);

    MainWindow *mainWindow(bool create = true);

    // Caption "Numerast " followed by the database name.
    void setDatabaseCaption(const QString &databaseName);

    void MDIForm_Load();
    // Closes every child window, newest first. False when one refused to close.
    bool UnloadAllForms();

    // Geometry in twips (1440 to the logical inch).
    int twipsToPixels(double twips) const;
    int pixelsToTwips(int pixels) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void MDIForm_Unload();

    QMdiArea *m_mdi = nullptr;
};

} // namespace nm
