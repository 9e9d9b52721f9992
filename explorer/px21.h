#pragma once

#include <QMainWindow>

class PX21 : public QMainWindow {
    Q_OBJECT

public:
    explicit PX21(QWidget *parent = nullptr);
};
