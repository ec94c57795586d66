import { useEffect, useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Autocomplete, Box, Button, Card, CardContent, Chip, Stack, TextField, Typography } from '@mui/material';
import { clientTerm } from '../../core/access/clientTerm.ts';
import { Perm } from '../../core/access/permissions.ts';
import { usePageGuard } from '../../core/access/usePageGuard.ts';
import { FactoryKey, SessionKey, type FactoryChoice } from '../../core/session/keys.ts';
import { sessionStore } from '../../core/session/sessionStore.ts';
import { ModalSpinner } from '../../core/ui/ModalSpinner.tsx';
import { useNotify } from '../../core/ui/notify.tsx';
import { HEADER_GRADIENT } from '../../core/ui/theme.ts';
import { classificationLabel, factoryLabel, parseChoices } from './choices.ts';

const CONTINUE_DELAY_MS = 1000;

function saveChoice(choice: FactoryChoice): boolean {
  return (
    sessionStore.setItem(FactoryKey.factoryId, choice.factory_id) &&
    sessionStore.setItem(FactoryKey.factoryName, choice.factory_name) &&
    sessionStore.setItem(FactoryKey.classificationId, choice.classification_id) &&
    sessionStore.setItem(FactoryKey.classificationName, choice.classification_name)
  );
}

export default function FactorySettingPage() {
  const granted = usePageGuard(Perm.VIEWFIRSTSETTING_FACTORYSETTING);
  const navigate = useNavigate();
  const [notify] = useNotify();
  const [role] = useState(() => sessionStore.getItem(SessionKey.userRole));
  const term = (text: string) => clientTerm(text, role);
  const [choices, setChoices] = useState<FactoryChoice[]>([]);
  const [choice, setChoice] = useState<FactoryChoice | null>(null);
  const [saving, setSaving] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  useEffect(() => {
    if (!granted) return;
    notify('error', `Please select a ${clientTerm('Factory', role)} first before accessing this menu.`);
    setChoices(parseChoices(sessionStore.getItem(SessionKey.listFactory)));
  }, [granted, notify, role]);

  useEffect(() => () => clearTimeout(timer.current), []);

  const proceed = () => {
    if (!choice) return;
    setSaving(true);
    if (!saveChoice(choice)) {
      setSaving(false);
      notify('error', `Failed to set ${term('Factory')}!`);
      return;
    }
    notify('success', `${term('Factory')} set to ${choice.factory_name}`);
    timer.current = setTimeout(() => navigate('/template'), CONTINUE_DELAY_MS);
  };

  if (!granted) return null;

  return (
    <Box sx={{ maxWidth: 720, mx: 'auto', py: 4 }}>
      <Box sx={{ textAlign: 'center', mb: 4 }}>
        <Typography variant="h4" component="h1" sx={{ fontWeight: 700 }}>
          {`${term('Factory')} Selection`}
        </Typography>
        <Typography color="text.secondary">{`Choose your ${term('factory')} to continue to the application`}</Typography>
      </Box>

      <Card>
        <Box sx={{ background: HEADER_GRADIENT, color: '#fff', px: 3, py: 2 }}>
          <Typography variant="h6" component="h2">{`Select ${term('Factory')}`}</Typography>
        </Box>
        <CardContent>
          <Autocomplete
            options={choices}
            value={choice}
            onChange={(_e, value) => setChoice(value)}
            disableClearable={choice !== null}
            getOptionLabel={factoryLabel}
            isOptionEqualToValue={(a, b) => a.factory_id === b.factory_id}
            getOptionKey={(c) => c.factory_id}
            renderOption={(props, c) => {
              const { key, ...rest } = props as typeof props & { key: string };
              return (
                <Box component="li" key={key} {...rest} sx={{ display: 'flex', gap: 1, flexWrap: 'wrap' }}>
                  <span>{factoryLabel(c)}</span>
                  <Chip size="small" label={classificationLabel(c)} />
                </Box>
              );
            }}
            renderInput={(params) => (
              <TextField {...params} placeholder={`Search and select ${term('Factory')}...`} />
            )}
          />

          {choice && (
            <Box sx={{ mt: 3, p: 2, borderRadius: 1, bgcolor: 'rgba(25,118,210,0.08)' }} data-testid="selected-factory">
              <Typography variant="subtitle1" sx={{ fontWeight: 700 }}>{`${term('Factory')} Selected`}</Typography>
              <Typography>{factoryLabel(choice)}</Typography>
              <Typography variant="body2" color="text.secondary" sx={{ mt: 1 }}>
                {term('Factory Classification')}
              </Typography>
              <Chip label={classificationLabel(choice)} color="primary" variant="outlined" />
            </Box>
          )}

          <Stack sx={{ mt: 3, alignItems: 'center' }} spacing={1}>
            <Button variant="contained" size="large" disabled={!choice || saving} onClick={proceed}>
              {saving ? `Setting ${term('Factory')}...` : 'Continue to Application'}
            </Button>
            {!choice && (
              <Typography variant="body2" color="text.secondary">{`Please select a ${term('Factory')} to continue`}</Typography>
            )}
          </Stack>
        </CardContent>
      </Card>

      <ModalSpinner
        open={saving}
        title={`Setting Up ${term('Factory')}`}
        message="Please wait while we configure your factory settings..."
      />
    </Box>
  );
}
