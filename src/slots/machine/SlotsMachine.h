#pragma once

#include <stdexcept>

#include "slots/engine/Matchers.h"
#include "tables/TableValue.h"

namespace tindlewick {

template <class RI>
class ISlotsMachine {
 public:
  virtual ~ISlotsMachine() = default;
  virtual const std::string& Id() const = 0;
  /// Null until the machine is set up.
  virtual ISlotsEngine<RI>* Engine() const = 0;
  virtual const std::map<std::string, Symbol<RI>>& ItemCaches() const = 0;
  /// Null until read, and for a machine without them.
  virtual const VertTable* MachineConfigs() const = 0;
  virtual void InitMachine() = 0;
  virtual Symbol<RI> GetReelItem(const std::string& key) const = 0;
  virtual void SetLockMap(bool v, const GridCells& cells) = 0;
  virtual SpinResultPtr<RI> Spin(SpinInputPtr input) = 0;
  /// Each distinct symbol equally likely, whatever the weights.
  virtual Symbol<RI> RandmonGetItem() const = 0;
};

/// The machine's engine; throws std::logic_error for a machine that InitMachine has not set up.
template <class RI>
ISlotsEngine<RI>& EngineOf(const ISlotsMachine<RI>& machine) {
  ISlotsEngine<RI>* const engine = machine.Engine();
  if (!engine)
    throw std::logic_error("the slot machine " + machine.Id() + " is not set up: InitMachine makes its engine");
  return *engine;
}

/// One slot machine: its engine and its symbols, set up by a fixed chain of steps that a machine fills in.
template <class RI>
class SlotsMachine : public ISlotsMachine<RI> {
 public:
  explicit SlotsMachine(std::string id) : id_(std::move(id)) {}

  const std::string& Id() const final { return id_; }
  ISlotsEngine<RI>* Engine() const final { return engine.get(); }
  const std::map<std::string, Symbol<RI>>& ItemCaches() const final { return itemCaches; }
  const VertTable* MachineConfigs() const final { return machineConfigs; }

  void InitMachine() override {
    ReadConfigs();
    InitEngine();
    CacheReelItems();
    AddMatchTypes();
    AddPayLines();
    SetReelSpinGroup();
    AddMachter();
    InitFnish();
  }
  Symbol<RI> GetReelItem(const std::string& key) const override {
    const auto found = itemCaches.find(key);
    return found == itemCaches.end() ? nullptr : found->second;
  }
  Symbol<RI> RandmonGetItem() const override { return RandomHelper::Get(randomReelItemList); }
  SpinResultPtr<RI> Spin(SpinInputPtr input) override { return EngineOf<RI>(*this).Spin(std::move(input)); }
  void SetLockMap(bool v, const GridCells& cells) override { EngineOf<RI>(*this).SetLockMap(v, cells); }

 protected:
  virtual void ReadConfigs() {}
  virtual void InitEngine() {}
  /// Lists the cached symbols in the order in which they were cached.
  virtual void CacheReelItems() {
    randomReelItemList.clear();
    for (const std::string& key : cacheOrder) randomReelItemList.push_back(itemCaches.at(key));
  }
  virtual void AddMatchTypes() {}
  virtual void AddPayLines() {}
  virtual void SetReelSpinGroup() {}
  virtual void AddMachter() {}
  virtual void InitFnish() {}

  /// Keeps the symbol under its key; false when the key is taken.
  bool Cache(Symbol<RI> item) {
    const std::string key = item->GetStringKey();
    if (!itemCaches.emplace(key, std::move(item)).second) return false;
    cacheOrder.push_back(key);
    return true;
  }

  std::unique_ptr<ISlotsEngine<RI>> engine;
  std::map<std::string, Symbol<RI>> itemCaches;
  std::vector<std::string> cacheOrder;
  const VertTable* machineConfigs = nullptr;
  std::vector<Symbol<RI>> randomReelItemList;

 private:
  std::string id_;
};

}  // namespace tindlewick
