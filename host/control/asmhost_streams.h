// The stand-in's setting streams: the writes of the models, recorded or handed to a sink.
#pragma once

#include <string>
#include <vector>

#include "asmdb_setting.h"
#include "asmhost_api.h"
#include "asmhost_guard.h"

// Records every write in order, or hands each one to a sink as it is made and keeps none.
class ASMHOST_API ASMDB_SETTING_STREAMS {
 public:
  enum class OP { VALUE, BIT, STRING };
  struct WRITE {
    OP op;
    unsigned long index;
    unsigned long bit;    // BIT only
    unsigned long value;  // VALUE: the value; BIT: 0 or 1
    std::string text;     // STRING only
  };

  // Receives the writes of streams made with it; the write is valid for the call only.
  class WRITE_SINK {
   public:
    virtual void write(const WRITE& write) = 0;

   protected:
    ~WRITE_SINK() = default;
  };

  ASMDB_SETTING_STREAMS() = default;
  explicit ASMDB_SETTING_STREAMS(WRITE_SINK* sink) : m_sink(sink) {}

  void write_value(unsigned long index, unsigned long value);
  void write_bit(unsigned long index, unsigned long bit, bool value);
  void write_string(unsigned long index, const std::string& text);

  // The writes recorded so far; always empty with a sink.
  const std::vector<WRITE>& writes() const { return m_writes; }
  void clear() { m_writes.clear(); }

 private:
  void record(OP op, unsigned long index, unsigned long bit, unsigned long value, const std::string* text);

  std::vector<WRITE> m_writes;
  WRITE_SINK* m_sink = nullptr;
  WRITE m_passing{OP::VALUE, 0, 0, 0, std::string()};  // reused for each write handed to the sink
};
