#pragma once

#include "slots/engine/MatchItem.h"

namespace tindlewick {

template <class RI>
class ISlotsEngine;

template <class RI>
class ISlotsPayLine {
 public:
  virtual ~ISlotsPayLine() = default;
  virtual int Id() const = 0;
  virtual const std::vector<int>& Line() const = 0;
  virtual const Cells<RI>& Items() const = 0;
  virtual void SetItems(ISlotsEngine<RI>* engine) = 0;
};

template <class RI>
using PayLinePtr = std::shared_ptr<ISlotsPayLine<RI>>;

/// A pay line bound to the cells it crosses: for reel i, the row `Line[i]`.
template <class RI>
class SlotsPayLine : public ISlotsPayLine<RI> {
 public:
  SlotsPayLine(int id, std::vector<int> line) : id_(id), line_(std::move(line)) {}

  int Id() const override { return id_; }
  const std::vector<int>& Line() const override { return line_; }
  const Cells<RI>& Items() const override { return items_; }
  /// Appends the engine's cells on the line, reel 0 first; a cell off the grid is null. A second call appends again.
  void SetItems(ISlotsEngine<RI>* engine) override;

 protected:
  ISlotsEngine<RI>* engine_ = nullptr;

 private:
  int id_;
  std::vector<int> line_;
  Cells<RI> items_;
};

}  // namespace tindlewick
