#pragma once

#include "shell/Settings.h"
#include "transfer/FtpClient.h"
#include "transfer/LiveUpdate.h"
#include "transfer/SafeDownload.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace nm {

class BusyCursor;
class DrawModel;
class ClickLabel;
class FtpTransfers;
struct WizardTexts;

// The update wizard: four steps that compare the size of one database file
// and of the wheel definitions with the server's copies and download the
// larger ones. Downloads go through a temporary file and replace the local
// file only when complete and sound.
class frmLiveUpdate final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmLiveUpdate)
public:
    // Works on the open database it is handed and reads the settings given.
    explicit frmLiveUpdate(DrawModel &model, Settings settings = {}, QWidget *parent = nullptr);
    ~frmLiveUpdate() override;

    // The database file to update (the caption of LabServer).
    void setDatabaseName(const QString &name);
    QString databaseName() const;
    int step() const { return m_step; }
    // True while the wizard connects or compares and downloads.
    bool isWorking() const { return m_working; }

    void Form_Load();
    void ShowStep(int step);
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdCancel_Click();
    void OptUS_Click();
    void Label3_Click();

Q_SIGNALS:
    // "Finish": the main window comes back; the wizard then closes.
    void finishClicked();
    // Files were replaced: the database window's list and the frame's caption follow.
    void filesUpdated();
    // Back went below step 1.
    void stepOutOfRange();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    DrawModel &m_model;
    Settings m_settings;
    void apply(const WizardTexts &texts);
    void setFinish(bool finish);
    void setWorking(bool working);
    FtpTransfers *transfers();
    void FTPConnect();
    void onConnected(const FtpResult &result);
    void SendFiles();
    void nextFile();
    void onLookedUp(const FtpResult &result, const RemoteEntry &entry);
    bool isDatabaseInUse(const UpdateTarget &target) const;
    void skipFile(const QString &why);
    void startDownload(qint64 remoteSize);
    void onDownloaded(const DownloadOutcome &outcome);
    // "Do you really want cancel the update ?": true on Yes. While it is
    // open a download that ends is held, not installed.
    bool askCancel();
    // The download held while the question was open goes on after the
    // answer: installed after No; after Yes nothing of it is installed.
    void takeHeldOutcome(bool cancelled);
    DownloadOutcome install(const DownloadOutcome &downloaded);
    void endUpdate();
    void ProgressBar(qint64 total, qint64 done);
    void ResetTransferLabels();
    void closeWizard();

    QPushButton *cmdNext = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdCancel = nullptr;
    QRadioButton *OptUK = nullptr;
    QRadioButton *OptUS = nullptr;
    QGroupBox *frmTransfert = nullptr;
    QLabel *Percent = nullptr;
    QLabel *lbl_Time = nullptr;
    QLabel *Lbl_Averages = nullptr;
    QLabel *Lbl_FileSize = nullptr;
    QLabel *lblCaption = nullptr;
    QLabel *lblInfo = nullptr;
    QLabel *lblEnd = nullptr;
    QLabel *Lblyourfile = nullptr;
    QLabel *lbltherfile = nullptr;
    QLabel *LabServer = nullptr;
    ClickLabel *Label3 = nullptr;
    QLabel *Image1 = nullptr;
    QFrame *Frame1 = nullptr;
    QLabel *LabComputer = nullptr;

    int m_step = 0;
    QString m_AppTitle;
    bool m_finish = false;         // Next reads "Finish"
    bool m_working = false;
    bool m_TransferStarted = false; // a download runs now
    FtpTransfers *m_transfers = nullptr;
    std::unique_ptr<BusyCursor> m_busy;

    // The comparison of step 4.
    QList<UpdateTarget> m_targets;
    int m_index = 0;
    DownloadJob m_job; // the download that runs, or ran last
    bool m_askingCancel = false; // the cancel question is open
    std::optional<DownloadOutcome> m_heldOutcome; // the download that ended while it was
    int m_transfersStarted = 0; // n
    int m_installed = 0;
    QStringList m_failures;
};

} // namespace nm
